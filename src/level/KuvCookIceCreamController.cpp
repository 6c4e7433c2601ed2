#include "level/KuvCookIceCreamController.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/KChExtensions.h"
#include "cook/KuvCookHudIconObjective.h"
#include "cook/KuvCookHudTimer.h"
#include "core/IntExt.h"
#include "core/MathExtensions.h"
#include "core/Require.h"
#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceBox.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookIceCreamTrash.h"
#include "locale/ZLocaleSystem.h"
#include "progress/IComfortSettings.h"
#include "records/KCIceCreamConstants.h"
#include "ui/ZParticlePool.h"

namespace Kuv::Cook {

using Zelmo::MathExtensions;

namespace {

engine::Vec2 WorldXY(const engine::Component& c) { return c.Object().Position().XY(); }

}  // namespace

KuvCookIceCreamController::~KuvCookIceCreamController() = default;

// --- set-up -----------------------------------------------------------------------------------------

void KuvCookIceCreamController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  Zelmo::Core::ZEngine* engineObject = sceneStarter.Engine();
  Zelmo::Require::Present(engineObject, "KuvCookIceCreamController: the scene needs the engine object");
  if (!engineObject) return;
  _dataProvider = engineObject->RequireSystem<IceCream::ICookIceCreamDataProvider>();
  _locale = engineObject->RequireSystem<Zelmo::ZLocaleSystem>();
  _fxPool = sceneStarter.RequireController<Zelmo::TwoDee::ZParticlePool>();
  _sfx = sceneStarter.RequireController<ISceneAudioController>();
  if (auto* comfort = engineObject->GetSystem<IceCream::IComfortSettings>(false)) {
    gameSpeed = comfort->GameSpeed().Value();
    relaxed = comfort->IsRelaxed().Value();
  }
  RequireStations();
  if (!_dataProvider || !_dataProvider->CurOriginLevel()) {
    Zelmo::Print::Error("KuvCookIceCreamController: no level to play at index " + std::to_string(CurLevelIdx()));
    return;
  }
  _score = LevelRules::Score(CurServeType(), CurLevel().serveCount);
  InitStations();
  InitOrderChoices();
  if (HasMilkshake()) InitMilkshake();
  if (HasCupcake()) InitCupcake();
  InitSpawner();
  InitHud();
  InitCountdown();
  stations.candyJar->Init(*this);
  PrepareOrderAnims();
}

void KuvCookIceCreamController::RequireStations() const {
  auto require = [](const void* field, const char* name) {
    Zelmo::Require::Present(field, std::string("KuvCookIceCreamController: set its designer field ") + name);
  };
  require(renderCamera, "renderCamera");
  require(characterConfig, "characterConfig");
  require(stations.iceCream, "stations.iceCream");
  require(stations.iceCone, "stations.iceCone");
  require(stations.milkshakeMaker, "stations.milkshakeMaker");
  require(stations.milkshakeArea, "stations.milkshakeArea");
  require(stations.oven, "stations.oven");
  require(stations.cupcakeArea, "stations.cupcakeArea");
  require(parentCustomer, "parentCustomer");
  require(parentOrderAnim, "parentOrderAnim");
  require(hudServe, "hudServe");
  require(hudTimer, "hudTimer");
  require(hudEarnedCoins, "hudEarnedCoins");
  require(hudCantTrash, "hudCantTrash");
  require(hudCantAngry, "hudCantAngry");
  require(stations.trash, "stations.trash");
  require(stations.candyJar, "stations.candyJar");
  Zelmo::Require::That(templateCustomer && templateOrderAnim,
                       "KuvCookIceCreamController: set templateCustomer and templateOrderAnim");
}

KCIceCreamItemProgressModel& KuvCookIceCreamController::Ingred(const std::string& id) {
  return _dataProvider->ProgressModel().GetIngredProgress(id, _dataProvider->GameConfig());
}

void KuvCookIceCreamController::InitStations() {
  const KCIceCreamGameModel& config = _dataProvider->GameConfig();
  _curIceCreams.clear();
  for (const KCIceCreamItemLevelModel& flavour : config.lvlIceCreams)
    if (flavour.lvlToUnlock <= CurLevelIdx()) _curIceCreams.emplace_back(flavour.id, Ingred(flavour.id).Level());

  stations.iceCream->Init(*this, 0);
  stations.trash->Init(*this);

  const std::string coneId(KCIceCreamConstants::ConeId);
  stations.iceCone->Init(*this).SetModel(KCIceConeModel(coneId, Ingred(coneId).Level()));

  for (KuvCookIceBox* box : stations.iceBoxes) {
    box->Init(*this);
    auto flavour = std::find_if(_curIceCreams.begin(), _curIceCreams.end(), [box](const KCIceCreamModel& m) {
      return Zelmo::StringExt::CompareStandard(m.id, box->id);
    });
    if (flavour != _curIceCreams.end())
      box->SetModel(*flavour);
    else
      box->SetLocked();
  }

  for (KuvCookIceToppingBox* box : stations.toppingBoxes) {
    int level = Ingred(box->id).Level();
    const KCIceCreamItemLevelModel* entry = config.FindTopping(box->id);
    bool unlocked = entry && CurLevelIdx() >= entry->lvlToUnlock;
    if (!entry) Zelmo::Print::Warn("topping box '" + box->id + "' has no entry in lvlToppings; it stays closed");
    box->Init(*this).SetModel(KCIceToppingModel(box->id, level), unlocked);
  }
}

void KuvCookIceCreamController::InitOrderChoices() {
  _orderChoices = {};
  for (const KCIceCreamModel& flavour : _curIceCreams) _orderChoices.flavourIds.push_back(flavour.id);
  for (const KuvCookIceToppingBox* box : stations.toppingBoxes)
    if (box->IsAvailable()) _orderChoices.toppingIds.push_back(box->Model()->id);
  _orderChoices.maxCream = CurLevel().maxCream;
  if (HasMilkshake()) _orderChoices.milkshakeLevel = IngredLevel(std::string(KCIceCreamConstants::MilkshakeId));
  if (HasCupcake()) _orderChoices.cupcakeLevel = IngredLevel(std::string(KCIceCreamConstants::CupcakeId));
}

void KuvCookIceCreamController::InitMilkshake() {
  const std::string makerId(KCIceCreamConstants::MilkshakeMakerId);
  int makerLevel = _dataProvider->ProgressModel().GetKitchenwareProgress(makerId).Level();
  const KCKitchenwareUpgradeStepModel* step = _dataProvider->GameConfig().GetKitchenwareStep(makerId, makerLevel);
  if (!step) {
    Zelmo::Print::Error("no milkshake maker step for level " + std::to_string(makerLevel) + "; no milkshakes");
    return;
  }
  KuvCookDrinkModel drink(Ingred(std::string(KCIceCreamConstants::MilkshakeId)).Level());
  KuvCookDrinkMakerModel maker{makerLevel, step->duration};
  stations.milkshakeMaker->Init(*this, maker, drink);
  stations.milkshakeArea->Init(*this, drink, step->slot);
  stations.milkshakeMaker->OnDone = [this] { stations.milkshakeArea->ShowMax(); };
}

void KuvCookIceCreamController::InitCupcake() {
  const std::string ovenId(KCIceCreamConstants::OvenId);
  int ovenLevel = _dataProvider->ProgressModel().GetKitchenwareProgress(ovenId).Level();
  const KCKitchenwareUpgradeStepModel* step = _dataProvider->GameConfig().GetKitchenwareStep(ovenId, ovenLevel);
  if (!step) {
    Zelmo::Print::Error("no oven step for level " + std::to_string(ovenLevel) + "; no cupcakes");
    return;
  }
  KuvCookOvenModel ovenModel{ovenLevel, step->duration, step->slot};
  KuvCookOvenProductModel product(Ingred(std::string(KCIceCreamConstants::CupcakeId)).Level());
  stations.cupcakeArea->Init(*this, product, step->slot);
  stations.oven->Init(*this, ovenModel);
  stations.oven->OnBaked = [this] { stations.cupcakeArea->SetReady(); };
}

void KuvCookIceCreamController::InitSpawner() {
  Spawner::InitOptions options;
  options.GameController = this;
  options.CharacterConfig = characterConfig;
  options.TemplateCustomer = templateCustomer;
  options.ParentCustomer = parentCustomer;
  options.MaxSpawn = CurLevel().maxCustomer;
  options.DelayBetweenSpawn = Zelmo::RangeData(2, 3);
  if (CurLevel().HasArrivalInterval()) {
    options.DelayBetweenSpawn = Zelmo::RangeData(CurLevel().arrivalInterval);
    options.LeastDelayBetweenCallUps = CurLevel().arrivalInterval;
  }
  options.PatienceSpeed = CurLevel().patienceSpeed;
  options.DurationMovement = Zelmo::RangeData(1.5f, 2.5f);
  options.DurationWalkIn = Zelmo::RangeData(0.9f, 1.15f);
  options.GetCharacterModel = [this] { return GetCharacterModel(); };
  _customerSpawner = std::make_unique<Spawner>(options);
  _customerSpawner->OnSpawn = [this](KuvCookIceCreamCustomer* c) { OnSpawn(*c); };
  _customerSpawner->OnAngry = [this](KuvCookIceCreamCustomer*) { PlaySfx("sigh"); };
  _customerSpawner->OnIgnored = [this](KuvCookIceCreamCustomer* c) { OnIgnored(*c); };
  _customerSpawner->OnFinalized = [this] { Announce(_outcome.Win()); };
}

void KuvCookIceCreamController::InitHud() {
  hudCantTrash->Init(CurLevel().cantTrash);
  hudCantAngry->Init(CurLevel().cantAngry);
  hudServe->Init(CurLevel().serveCount, 0);
  hudServe->SetType(CurServeType());
  hudEarnedCoins->Init(0);
  _subscriptions += _earnedCoins.Subscribe([this](const int& coins) {
    hudEarnedCoins->Change(coins);
    if (CurServeType() == ServeType::Coins) hudServe->ShowCoins(coins);
  });
}

void KuvCookIceCreamController::InitCountdown() {
  int limit = CurLevel().timeLimit;
  if (limit <= 0 || relaxed) {
    hudTimer->Object().SetActive(false);
    return;
  }
  hudTimer->SetText(Zelmo::IntExt::SecToClockDigit(limit));
  KuvTimeTracker::Options options;
  options.Steps = {limit};
  _countdown = std::make_unique<KuvTimeTracker>(options);
  _shownSeconds = limit;
  // At 0:00 the level ends, once the hand-overs already on their way have landed.
  _countdown->OnDone = [this] { Announce(_outcome.RunOutOfTime()); };
}

CharacterBuilding::CharacterModel KuvCookIceCreamController::GetCharacterModel() {
  return characterConfig ? CharacterBuilding::KChExtensions::GetRandomCharModel(*characterConfig)
                         : CharacterBuilding::CharacterModel{};
}

// --- frames -----------------------------------------------------------------------------------------

void KuvCookIceCreamController::StartGame() {
  _delayStartGame.emplace(delayStartGame);
  _delayStartGame->OnDone = [this] {
    if (_customerSpawner) _customerSpawner->Start();
    _isGameStarted.Next(true);
  };
}

void KuvCookIceCreamController::Update(float dt) {
  if (_delayStartGame) _delayStartGame->UpdateTimer(dt);
  if (_winDelay) _winDelay->UpdateTimer(dt);
  if (_isPaused.Value() || !_isGameStarted.Value()) return;
  dt *= gameSpeed;
  // The clock and the customers stop once the level is complete, won, lost or out of time.
  if (!_outcome.IsPlaying()) return;
  if (_countdown) TickCountdown(dt);
  if (_customerSpawner) _customerSpawner->Update(dt);
}

// The label changes once a second. Read after each tick rather than through the tracker's
// progress notifications, whose broadcast would cost an allocation every frame.
void KuvCookIceCreamController::TickCountdown(float dt) {
  _countdown->Tick(dt);
  int remaining = _countdown->RemainingTime();
  if (remaining == _shownSeconds) return;
  _shownSeconds = remaining;
  hudTimer->SetText(Zelmo::IntExt::SecToClockDigit(remaining));
}

bool KuvCookIceCreamController::CanUpdateGameProgress() const {
  return _isGameStarted.Value() && !_isPaused.Value() && _outcome.IsPlaying();
}

// --- orders -----------------------------------------------------------------------------------------

KCIceOrderModel KuvCookIceCreamController::GenerateOrder() {
  KCIceOrderModel order;
  GenerateOrder(order);
  return order;
}

void KuvCookIceCreamController::GenerateOrder(KCIceOrderModel& order) {
  // Where throwing away loses the level, an ice cream nobody can take would leave the child stuck.
  const KCIceCreamOrderModel* stuck = nullptr;
  if (!CanTrash() && stations.iceCream &&
      LevelRules::IsStuckIceCream(stations.iceCream->OrderModel(), PresentCustomers()))
    stuck = &stations.iceCream->OrderModel();
  LevelRules::GenerateOrder(_orderChoices, stuck, MathExtensions::GetRandom(), order);
}

const std::vector<LevelRules::PresentCustomer>& KuvCookIceCreamController::PresentCustomers() {
  _present.clear();
  for (const KuvCookIceCreamCustomer* customer : CurCustomers())
    _present.push_back({customer->Order() ? &*customer->Order() : nullptr, customer->IsBeingServed});
  return _present;
}

void KuvCookIceCreamController::RescueStuckIceCream(const KuvCookIceCreamCustomer* gone) {
  if (CanTrash() || !stations.iceCream || !_customerSpawner || !_outcome.IsPlaying()) return;
  const KCIceCreamOrderModel& built = stations.iceCream->OrderModel();  // kept by the station, not copied
  PresentCustomers();
  for (std::size_t i = 0; i < _present.size(); ++i)
    if (CurCustomers()[i] == gone) _present[i].order = nullptr;
  const std::optional<std::size_t> reorderer =
      LevelRules::FindReorderer(built, _present, _customerSpawner->IsArrivalComing());
  if (reorderer && CurCustomers()[*reorderer]->ReorderIceCream(built)) PlaySfx("pop");
}

// --- taps -------------------------------------------------------------------------------------------

bool KuvCookIceCreamController::IsAccepted() const { return IsInteractable && _outcome.IsPlaying(); }

void KuvCookIceCreamController::AnswerPress() {
  PlaySfx("tap");
  _pressAnswered = true;
}

void KuvCookIceCreamController::PlayTap() {
  if (!std::exchange(_pressAnswered, false)) PlaySfx("tap");
}

void KuvCookIceCreamController::OnSelectCone(KuvCookIceCone& cone) {
  PlayTap();
  if (IsAccepted() && !stations.iceCream->HasCone()) stations.iceCream->SetConeModel(cone.Model());
}

void KuvCookIceCreamController::OnSelectBox(KuvCookIceBox& box) {
  PlayTap();
  if (!IsAccepted() || !stations.iceCream->HasCone()) return;
  stations.iceCream->AddCream(box.Model());
  RescueStuckIceCream();
}

void KuvCookIceCreamController::OnSelectTopping(KuvCookIceToppingBox& box) {
  PlayTap();
  if (!IsAccepted() || stations.iceCream->HasTopping() || !box.Model()) return;
  stations.iceCream->AddTopping(*box.Model());
  RescueStuckIceCream();
}

template <class Item>
KuvCookIceCreamCustomer* KuvCookIceCreamController::FindServedCustomer(const Item& item) {
  const std::optional<std::size_t> taker = LevelRules::FindTaker(PresentCustomers(), item);
  if (!taker) return nullptr;
  KuvCookIceCreamCustomer* customer = CurCustomers()[*taker];
  return customer->TryServe(item) ? customer : nullptr;
}

bool KuvCookIceCreamController::OnTapIceCream() {
  PlayTap();
  if (!IsAccepted()) return false;
  const KCIceCreamOrderModel& built = stations.iceCream->OrderModel();
  KuvCookIceCreamCustomer* customer = FindServedCustomer(built);
  if (!customer) {
    AnswerWrongIceCream();
    return false;
  }
  _earnedCoins.Next(_earnedCoins.Value() +
                    LevelRules::IceCreamPay(_dataProvider->GameConfig(), _dataProvider->ProgressModel(), built));
  HandleOrder(*customer, built, WorldXY(*stations.iceCream));
  return true;
}

// Every customer who could take an ice cream now says no to this one.
void KuvCookIceCreamController::AnswerWrongIceCream() {
  bool answered = false;
  for (KuvCookIceCreamCustomer* customer : CurActiveCustomers()) {
    if (customer->IsBeingServed || customer->IsMovingOut()) continue;
    customer->ShakeHead();
    answered = true;
  }
  if (answered) PlaySfx(std::string(kSfxHeadShake));
}

bool KuvCookIceCreamController::OnTrashIceCream() {
  if (!IsAccepted()) return false;
  OnIceCreamTrashed.Invoke();
  stations.trash->OnTrash([this] {
    if (!CanTrash()) Violate(*hudCantTrash, ViolationType::Trashed);
  });
  return true;
}

bool KuvCookIceCreamController::OnSelectMilkshake(KuvCookIceCreamMilkshake& drink) {
  if (!ServeFoodBeverage(KCFoodBeverageOrderModel::CreateMilkshake(drink.Model().lvl), WorldXY(drink))) return false;
  stations.milkshakeMaker->Run();
  return true;
}

bool KuvCookIceCreamController::OnSelectCupcake(KuvCookOvenProduct& product) {
  return ServeFoodBeverage(KCFoodBeverageOrderModel::CreateCupcake(product.Model().lvl), WorldXY(product));
}

bool KuvCookIceCreamController::ServeFoodBeverage(const KCFoodBeverageOrderModel& item, engine::Vec2 from) {
  PlayTap();
  if (!IsAccepted()) return false;
  KuvCookIceCreamCustomer* customer = FindServedCustomer(item);
  if (!customer) return false;
  _earnedCoins.Next(_earnedCoins.Value() +
                    LevelRules::ItemPay(_dataProvider->GameConfig(), _dataProvider->ProgressModel(), item));
  HandleOrder(*customer, item, from);
  return true;
}

bool KuvCookIceCreamController::UseCandy() {
  if (IsGameCompleteOrOver()) return false;
  const auto& waiting = CurActiveCustomers();
  if (waiting.empty()) return false;
  PlaySfx("correct");
  KuvCookIceCreamCustomer* lowest = waiting.front();
  for (KuvCookIceCreamCustomer* customer : waiting)
    if (customer->CurPatienceAmount() < lowest->CurPatienceAmount()) lowest = customer;
  lowest->FillMax();
  _dataProvider->ProgressModel().candyCount -= 1;
  OnUseCandy.Invoke();
  return true;
}

// --- hand-over --------------------------------------------------------------------------------------

// Hand-over drawings are made at the level's start, as many as can fly at once (one from each
// station), rather than at the first serves.
void KuvCookIceCreamController::PrepareOrderAnims() {
  if (!templateOrderAnim || !parentOrderAnim) return;
  constexpr int kFlyingAtOnce = 3;
  for (int i = static_cast<int>(_orderAnims.size()); i < kFlyingAtOnce; ++i) {
    KuvCookIceCreamContent& anim = MakeOrderAnim();
    anim.Object().SetActive(false);
    _orderAnims.push_back(&anim);
  }
}

KuvCookIceCreamContent& KuvCookIceCreamController::MakeOrderAnim() {
  engine::SceneObject* copy = GetWorld().Instantiate(templateOrderAnim, parentOrderAnim);
  copy->SetName("");
  auto* anim = copy->GetComponent<KuvCookIceCreamContent>();
  anim->Init(*this);
  return *anim;
}

KuvCookIceCreamContent& KuvCookIceCreamController::TakeOrderAnim() {
  if (!_orderAnims.empty()) {
    KuvCookIceCreamContent* anim = _orderAnims.front();
    _orderAnims.pop_front();
    return *anim;
  }
  return MakeOrderAnim();
}

void KuvCookIceCreamController::HandleOrder(KuvCookIceCreamCustomer& customer, const IOrderModel& item,
                                            engine::Vec2 from) {
  OnCustomerServed.Invoke(customer);
  customer.IsBeingServed = true;
  _outcome.TakeOff();
  KuvCookIceCreamContent& anim = TakeOrderAnim();
  anim.Object().SetActive(true);
  anim.Set(item);
  // Two pointers of captures: the callback stays inside std::function's own room.
  anim.Move(from, WorldXY(*customer.bubble), kHandOverDuration,
            [this, &customer](KuvCookIceCreamContent& landed) { OnOrderLanded(customer, landed); });
}

void KuvCookIceCreamController::OnOrderLanded(KuvCookIceCreamCustomer& customer, KuvCookIceCreamContent& anim) {
  anim.Object().SetActive(false);
  _orderAnims.push_back(&anim);
  if (!_outcome.Land()) return;
  PlaySfx(sfxServed);
  if (_fxPool && !fxServed.empty()) _fxPool->Activate(fxServed, anim.Object().Position());
  customer.IsBeingServed = false;
  switch (LevelRules::JudgeLanding(customer.IsAllOrdersServed(), customer.IsImpatient())) {
    case LevelRules::Landing::SentAway:
      if (customer.OnIgnored) customer.OnIgnored();
      [[fallthrough]];
    case LevelRules::Landing::Waits:
      Announce(_outcome.CheckTimeOut());
      RescueStuckIceCream();
      return;
    case LevelRules::Landing::Served:
      break;
  }
  if (_score.CountServed(customer.CanGetLike())) hudServe->AddStep({});
  customer.ClearOrder();
  _customerSpawner->ServeCustomer(&customer);
  CheckGameComplete();
  RescueStuckIceCream();
}

void KuvCookIceCreamController::CheckGameComplete() {
  const LevelRules::LevelChange change = _outcome.CheckComplete(_score.IsObjectiveReached(_earnedCoins.Value()));
  // The counter's own check mark shows when it fills; coins fill no steps.
  if (change == LevelRules::LevelChange::Completed && CurServeType() == ServeType::Coins) hudServe->SetChecked(true);
  Announce(change);
}

void KuvCookIceCreamController::Announce(LevelRules::LevelChange change) {
  switch (change) {
    case LevelRules::LevelChange::None:
      return;
    case LevelRules::LevelChange::Completed:
      // Input stops, the customers leave by themselves (the spawner's wrap-up) and the win follows
      // after a moment, without waiting for them to be gone.
      _isGameComplete.Next(true);
      _winDelay.emplace(kWinDelay);
      _winDelay->OnDone = [this] { Announce(_outcome.Win()); };
      return;
    case LevelRules::LevelChange::Won:
    case LevelRules::LevelChange::Lost:
      _isGameOver.Next(true);
      return;
  }
}

void KuvCookIceCreamController::Violate(KuvCookHudIconObjective& icon, ViolationType violation) {
  if (IsGameCompleteOrOver()) return;
  PlaySfx(sfxViolated);
  icon.OnViolate([this, violation] { Announce(_outcome.Lose(violation)); });
}

// --- spawner events ---------------------------------------------------------------------------------

void KuvCookIceCreamController::OnSpawn(KuvCookIceCreamCustomer& customer) {
  if (IsGameCompleteOrOver()) return;
  KCIceOrderModel order = customer.TakeSpareOrder();
  GenerateOrder(order);
  customer.SetOrder(std::move(order));
  OnCustomerSpawned.Invoke(customer);
  RescueStuckIceCream();
}

void KuvCookIceCreamController::OnIgnored(KuvCookIceCreamCustomer& customer) {
  _score.CountLost();
  PlaySfx("angry");
  if (!CanAngry()) Violate(*hudCantAngry, ViolationType::Angry);
  RescueStuckIceCream(&customer);
}

// --- views ------------------------------------------------------------------------------------------

const KCIceCreamLevelModel& KuvCookIceCreamController::CurLevel() const {
  static const KCIceCreamLevelModel kNone;
  const KCIceCreamLevelModel* level = _dataProvider ? _dataProvider->CurOriginLevel() : nullptr;
  return level ? *level : kNone;
}

int KuvCookIceCreamController::CurLevelIdx() const { return _dataProvider ? _dataProvider->CurLevelIdx() : 0; }

bool KuvCookIceCreamController::HasMilkshake() const {
  return _dataProvider && CurLevelIdx() >= _dataProvider->GameConfig().lvlForMilkshake;
}

bool KuvCookIceCreamController::HasCupcake() const {
  return _dataProvider && CurLevelIdx() >= _dataProvider->GameConfig().lvlForCupcake;
}

int KuvCookIceCreamController::CurServeValue() const { return _score.Steps(); }

const std::vector<KuvCookIceCreamCustomer*>& KuvCookIceCreamController::CurCustomers() const {
  static const std::vector<KuvCookIceCreamCustomer*> kNone;
  return _customerSpawner ? _customerSpawner->CurCustomers() : kNone;
}

const std::vector<KuvCookIceCreamCustomer*>& KuvCookIceCreamController::CurActiveCustomers() {
  _activeCustomers.clear();
  for (KuvCookIceCreamCustomer* customer : CurCustomers())
    if (customer->IsOrdering()) _activeCustomers.push_back(customer);
  return _activeCustomers;
}

std::string KuvCookIceCreamController::FailReasonKey(ViolationType violation) {
  switch (violation) {
    case ViolationType::Trashed:
      return "fail_reason_trash";
    case ViolationType::Angry:
      return "fail_reason_angry";
    case ViolationType::TimeOut:
      return "fail_reason_timeout";
  }
  return "";
}

std::string KuvCookIceCreamController::FailedReason() const {
  std::string key = FailReasonKey(Violation());
  if (!_locale || key.empty()) return "";
  return _locale->GetText(key).value_or("");
}

int KuvCookIceCreamController::IngredLevel(const std::string& id) const {
  if (!_dataProvider) return 1;
  return std::max(1, _dataProvider->ProgressModel().GetIngredLevel(id, _dataProvider->GameConfig()));
}

KuvCookEndingWinStatus KuvCookIceCreamController::WinStatus() const {
  KuvCookEndingWinStatus status;
  status.IsWin = true;
  status.MaxServeValue = CurLevel().serveCount;
  status.CurServeValue = _score.Reached(_earnedCoins.Value());
  status.ServeType = CurServeType();
  status.EarnedCoins = _earnedCoins.Value();
  status.Stars = Stars();
  return status;
}

KuvCookEndingLoseStatus KuvCookIceCreamController::LoseStatus() const {
  KuvCookEndingLoseStatus status;
  status.MaxServeValue = CurLevel().serveCount;
  status.CurServeValue = _score.Reached(_earnedCoins.Value());
  status.Reason = FailedReason();
  status.Violation = Violation();
  return status;
}

void KuvCookIceCreamController::PlaySfx(const std::string& name) {
  if (_sfx && !name.empty()) _sfx->Play(name);
}

}  // namespace Kuv::Cook
