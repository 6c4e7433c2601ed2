/*
 * Runs one level of an ice cream stall, from wiring the stations to the win or the loss.
 * InitSceneController comes first, then StartGame, whose delay opens play; Update then drives the
 * clock and the customers until the level ends. An accepted tap builds the ice cream or looks for
 * a customer who takes the item: a match pays coins at once and sends a drawing flying, but the
 * serve counts only when OnOrderLanded runs, which leads to the win and time-out checks. Both
 * endings finish by publishing _isGameOver, after _isWin is set.
 */
#include "game/KuvCookIceCreamController.h"

#include <algorithm>
#include <utility>

#include "audio/ISceneAudioController.h"
#include "characters/KChExtensions.h"
#include "cook/KuvCookHudIconObjective.h"
#include "cook/KuvCookHudTimer.h"
#include "core/IComfortSettings.h"
#include "core/IntExt.h"
#include "core/ListExt.h"
#include "core/MathExtensions.h"
#include "core/Require.h"
#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "engine/World.h"
#include "game/KCICGameHud.h"
#include "game/KuvCookIceBox.h"
#include "game/KuvCookIceCream.h"
#include "game/KuvCookIceCreamContent.h"
#include "game/KuvCookIceCreamCupcakeArea.h"
#include "game/KuvCookIceCreamCustomer.h"
#include "game/KuvCookIceCreamMilkshake.h"
#include "game/KuvCookIceCreamTrash.h"
#include "icecream/KCIceCreamConstants.h"
#include "locale/ZLocaleSystem.h"
#include "ui/ZParticlePool.h"

namespace Kuv::Cook {

using Zelmo::ListExt;
using Zelmo::MathExtensions;

namespace {

// The upper bound of Next is excluded, so this draws 0 or 1 with 0 as heads.
bool FlipCoin() { return MathExtensions::GetRandom().Next(0, 2) == 0; }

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
  // The comfort settings are optional: without them gameSpeed and relaxed keep the values they
  // had. They are read once here, and before InitCountdown, which needs relaxed to decide whether
  // there is a clock at all.
  if (auto* comfort = engineObject->GetSystem<IceCream::IComfortSettings>(false)) {
    gameSpeed = comfort->GameSpeed().Value();
    relaxed = comfort->IsRelaxed().Value();
  }
  // Runs before the level is looked up, so that missing designer fields are reported even when
  // there is no level to play.
  RequireStations();
  if (!_dataProvider || !_dataProvider->CurOriginLevel()) {
    Zelmo::Print::Error("KuvCookIceCreamController: no level to play at index " + std::to_string(CurLevelIdx()));
    return;
  }
  // The stations come first because they fill _curIceCreams and open the topping boxes, the two
  // sources that later orders are drawn from.
  InitStations();
  if (HasMilkshake()) InitMilkshake();
  if (HasCupcake()) InitCupcake();
  InitSpawner();
  InitHud();
  InitCountdown();
  candyJar->Init(*this);
  PrepareOrderAnims();
}

// Takes each field as an untyped pointer, so one lambda serves every component type and names the
// field in its message. iceBoxes and toppingBoxes are not checked: an empty list just gives the
// set-up loops nothing to do.
void KuvCookIceCreamController::RequireStations() const {
  auto require = [](const void* field, const char* name) {
    Zelmo::Require::Present(field, std::string("KuvCookIceCreamController: set its designer field ") + name);
  };
  require(renderCamera, "renderCamera");
  require(characterConfig, "characterConfig");
  require(iceCream, "iceCream");
  require(iceCone, "iceCone");
  require(milkshakeMaker, "milkshakeMaker");
  require(milkshakeArea, "milkshakeArea");
  require(oven, "oven");
  require(cupcakeArea, "cupcakeArea");
  require(parentCustomer, "parentCustomer");
  require(parentOrderAnim, "parentOrderAnim");
  require(hudServe, "hudServe");
  require(hudTimer, "hudTimer");
  require(hudEarnedCoins, "hudEarnedCoins");
  require(hudCantTrash, "hudCantTrash");
  require(hudCantAngry, "hudCantAngry");
  require(trash, "trash");
  require(candyJar, "candyJar");
  Zelmo::Require::That(templateCustomer && templateOrderAnim,
                       "KuvCookIceCreamController: set templateCustomer and templateOrderAnim");
}

KCIceCreamItemProgressModel& KuvCookIceCreamController::Ingred(const std::string& id) {
  return _dataProvider->ProgressModel().GetIngredProgress(id, _dataProvider->GameConfig());
}

// Builds the list of unlocked flavours first, since the box loop below searches it to decide which
// boxes open. The ice cream, the bin and the cone are set up whatever the level.
void KuvCookIceCreamController::InitStations() {
  const KCIceCreamGameModel& config = _dataProvider->GameConfig();
  _curIceCreams.clear();
  // The unlock level is inclusive: at level index 4 a flavour with lvlToUnlock 4 is in and one
  // with 5 is out. The list is cleared first, so a second set-up does not double it.
  for (const KCIceCreamItemLevelModel& flavour : config.lvlIceCreams)
    if (flavour.lvlToUnlock <= CurLevelIdx()) _curIceCreams.emplace_back(flavour.id, Ingred(flavour.id).Level());

  iceCream->Init(*this, 0);
  trash->Init(*this);

  const std::string coneId(KCIceCreamConstants::ConeId);
  iceCone->Init(*this).SetModel(KCIceConeModel(coneId, Ingred(coneId).Level()));

  for (KuvCookIceBox* box : iceBoxes) {
    box->Init(*this);
    // A box is matched to its flavour by id. One whose flavour is still locked, or not in the
    // config at all, finds no match and is shown locked.
    auto flavour = std::find_if(_curIceCreams.begin(), _curIceCreams.end(), [box](const KCIceCreamModel& m) {
      return Zelmo::StringExt::CompareStandard(m.id, box->id);
    });
    if (flavour != _curIceCreams.end())
      box->SetModel(*flavour);
    else
      box->SetLocked();
  }

  for (KuvCookIceToppingBox* box : toppingBoxes) {
    int level = Ingred(box->id).Level();
    const KCIceCreamItemLevelModel* entry = config.FindTopping(box->id);
    // The null test must stand before the level test, because a topping without a config entry has
    // no unlock level to read.
    bool unlocked = entry && CurLevelIdx() >= entry->lvlToUnlock;
    if (!entry) Zelmo::Print::Warn("topping box '" + box->id + "' has no entry in lvlToppings; it stays closed");
    box->Init(*this).SetModel(KCIceToppingModel(box->id, level), unlocked);
  }
}

// The player's maker level selects an upgrade step, which supplies both the filling time and the
// number of slots. A level without a step leaves the maker and its area uninitialised.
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
  milkshakeMaker->Init(*this, maker, drink);
  milkshakeArea->Init(*this, drink, step->slot);
  // Closes the refill loop: OnSelectMilkshake runs the maker after a drink is served, and when the
  // maker is done the area is filled up again.
  milkshakeMaker->OnDone = [this] { milkshakeArea->ShowMax(); };
}

// Works like InitMilkshake, with the oven's step giving the baking time and the slots. The slot
// count goes to both the oven and the cupcake area, so that the two agree on how many cupcakes
// there are.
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
  cupcakeArea->Init(*this, product, step->slot);
  oven->Init(*this, ovenModel);
  // The area is initialised before the oven and this callback is set last; the finished batch is
  // handed over through it.
  oven->OnBaked = [this] { cupcakeArea->SetReady(); };
}

// Packs the level's limits and the movement ranges into options, then hooks the spawner's events
// to this controller. The callbacks capture this, which holds because the controller owns the
// spawner.
void KuvCookIceCreamController::InitSpawner() {
  Spawner::InitOptions options;
  options.GameController = this;
  options.CharacterConfig = characterConfig;
  options.TemplateCustomer = templateCustomer;
  options.ParentCustomer = parentCustomer;
  options.MaxSpawn = CurLevel().maxCustomer;
  options.DelayBetweenSpawn = Zelmo::RangeData(2, 3);
  options.PatienceSpeed = CurLevel().patienceSpeed;
  options.DurationMovement = Zelmo::RangeData(1.5f, 2.5f);
  options.DurationWalkIn = Zelmo::RangeData(0.9f, 1.15f);
  options.GetCharacterModel = [this] { return GetCharacterModel(); };
  _customerSpawner = std::make_unique<Spawner>(options);
  _customerSpawner->OnSpawn = [this](KuvCookIceCreamCustomer* c) { OnSpawn(*c); };
  // Anger alone only makes a sound. It is being ignored that counts as a lost customer and can
  // cost the level.
  _customerSpawner->OnAngry = [this](KuvCookIceCreamCustomer*) { PlaySfx("sigh"); };
  _customerSpawner->OnIgnored = [this](KuvCookIceCreamCustomer* c) { OnIgnored(*c); };
  _customerSpawner->OnFinalized = [this] { OnFinalized(); };
}

void KuvCookIceCreamController::InitHud() {
  hudCantTrash->Init(CurLevel().cantTrash);
  hudCantAngry->Init(CurLevel().cantAngry);
  hudServe->Init(CurLevel().serveCount, 0);
  hudServe->SetType(CurServeType());
  hudEarnedCoins->Init(0);
  // In a coins level this subscription is what moves the serve counter, because CheckOrder adds no
  // step there. It is kept in _subscriptions so that it lasts beyond this method.
  _subscriptions += _earnedCoins.Subscribe([this](const int& coins) {
    hudEarnedCoins->Change(coins);
    if (CurServeType() == ServeType::Coins) hudServe->ShowCoins(coins);
  });
}

// Without a time limit, or in relaxed mode, no tracker is made, so _isTimeOut is not set and the
// level cannot be lost to the clock.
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
  // Matches the text just set, so the first tick does not write the same label again.
  _shownSeconds = limit;
  // At 0:00 the level ends, once the hand-overs already on their way have landed.
  _countdown->OnDone = [this] {
    _isTimeOut = true;
    CheckTimeOut();
  };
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
  // Both delays tick ahead of the early returns and on unscaled time. The start delay must pass
  // before the game counts as started, and the win delay runs when the level is already complete,
  // so below the returns neither would ever finish.
  if (_delayStartGame) _delayStartGame->UpdateTimer(dt);
  if (_winDelay) _winDelay->UpdateTimer(dt);
  if (_isPaused.Value() || !_isGameStarted.Value()) return;
  // Scales the clock and the customers alike: at a gameSpeed of 0.5 a frame of 0.016 counts as
  // 0.008 for both, so a slower game also gives more real time.
  dt *= gameSpeed;
  // The clock and the customers stop once the level is won or lost.
  if (IsGameCompleteOrOver() || _isTimeOut) return;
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

// Stricter than IsAccepted in asking for a started and unpaused game, but it does not look at
// IsInteractable.
bool KuvCookIceCreamController::CanUpdateGameProgress() const {
  return _isGameStarted.Value() && !_isGameOver.Value() && !_isGameComplete.Value() && !_isPaused.Value() &&
         !_isTimeOut;
}

// --- orders -----------------------------------------------------------------------------------------

KCIceOrderModel KuvCookIceCreamController::GenerateOrder() {
  KCIceOrderModel order;
  GenerateOrder(order);
  return order;
}

// Refills an order that may come from an earlier customer, so that its lists keep their storage.
// Every part therefore has to be set or cleared here; a topping or drink left from last time would
// show up in the new order.
void KuvCookIceCreamController::GenerateOrder(KCIceOrderModel& order) {
  order.IceCreams.resize(1);
  order.FoodBeverages.clear();
  KCIceCreamOrderModel& iceCreamOrder = order.IceCreams.front();
  iceCreamOrder.IsServed = false;
  iceCreamOrder.ConeId = KCIceCreamConstants::ConeId;
  if (IsStuckIceCream()) {
    // Where throwing away loses the level, an ice cream nobody can take would leave the child
    // stuck: the next customer wants just that one.
    const KCIceCreamOrderModel& built = iceCream->OrderModel();
    iceCreamOrder.CreamIds = built.CreamIds;
    iceCreamOrder.ToppingId = built.ToppingId;
  } else {
    PickFlavours(iceCreamOrder.CreamIds);
    if (std::optional<std::string_view> topping = PickTopping())
      iceCreamOrder.ToppingId = *topping;
    else
      iceCreamOrder.ToppingId.reset();
  }
  // Nested flips: a milkshake one order in two, a cupcake one in four, never both.
  if (FlipCoin()) {
    if (HasMilkshake())
      order.FoodBeverages.push_back(
          KCFoodBeverageOrderModel::CreateMilkshake(IngredLevel(std::string(KCIceCreamConstants::MilkshakeId))));
  } else if (HasCupcake() && FlipCoin()) {
    order.FoodBeverages.push_back(
        KCFoodBeverageOrderModel::CreateCupcake(IngredLevel(std::string(KCIceCreamConstants::CupcakeId))));
  }
}

// Only an ice cream with a cone and at least one cream can be stuck. It is not stuck while some
// unserved order could still be reached by adding to it. With nobody ordering, the loops find no
// such order and the answer is true, so the next customer asks for what is already built.
bool KuvCookIceCreamController::IsStuckIceCream() {
  if (CanTrash() || !iceCream || !iceCream->HasCone() || !iceCream->HasCream()) return false;
  const KCIceCreamOrderModel& built = iceCream->OrderModel();
  for (const KuvCookIceCreamCustomer* customer : CurActiveCustomers())
    for (const KCIceCreamOrderModel& wanted : customer->Order()->IceCreams)
      if (!wanted.IsServed && built.CanBecome(wanted)) return false;
  return true;
}

// 1 to maxCream distinct flavours, drawn as ListExt::PickRandoms draws them (the same draws for
// the same random numbers), over kept lists.
void KuvCookIceCreamController::PickFlavours(std::vector<std::string>& picked) {
  int maxCream = CurLevel().maxCream;
  // 1 to maxCream, both included.
  int count = maxCream < 2 ? 1 : MathExtensions::GetRandom().Next(1, maxCream + 1);
  _candidates.clear();
  // Pointers to the ids avoid copying strings for each order. They hold as long as _curIceCreams
  // is not changed, and they are collected afresh on every call.
  for (const KCIceCreamModel& flavour : _curIceCreams) _candidates.push_back(&flavour.id);
  picked.clear();
  while (count-- > 0 && !_candidates.empty()) {
    auto index = static_cast<std::size_t>(MathExtensions::GetRandom().Next(0, static_cast<int>(_candidates.size())));
    picked.push_back(*_candidates[index]);
    _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

// Only open boxes are offered, so a customer cannot want a locked topping. With some on offer, an
// order gets one half of the time. The view returned points into the box's model, so the caller
// should copy it while that model is in place.
std::optional<std::string_view> KuvCookIceCreamController::PickTopping() {
  _toppingsOffered.clear();
  for (const KuvCookIceToppingBox* box : toppingBoxes)
    if (box->IsAvailable()) _toppingsOffered.push_back(box);
  if (_toppingsOffered.empty()) return std::nullopt;
  // The box is drawn before the coin is flipped, so the same random numbers are used up whether or
  // not a topping results.
  const KuvCookIceToppingBox* box = ListExt::PickRandom(_toppingsOffered);
  if (!FlipCoin()) return std::nullopt;
  return box->Model()->id;
}

// --- taps -------------------------------------------------------------------------------------------

bool KuvCookIceCreamController::IsAccepted() const {
  return IsInteractable && !_isGameOver.Value() && !_isGameComplete.Value() && !_isTimeOut;
}

// Gives the sound at the press instead of at the tap that follows, and leaves a mark so that
// PlayTap does not sound a second time.
void KuvCookIceCreamController::AnswerPress() {
  PlaySfx("tap");
  _pressAnswered = true;
}

void KuvCookIceCreamController::PlayTap() {
  // Reads and clears the mark in one step: it silences a single tap, and the next one without a
  // press sounds again.
  if (!std::exchange(_pressAnswered, false)) PlaySfx("tap");
}

// The tap sounds even when it is refused, here and in the other station handlers. A second cone is
// ignored while one is being filled.
void KuvCookIceCreamController::OnSelectCone(KuvCookIceCone& cone) {
  PlayTap();
  if (IsAccepted() && !iceCream->HasCone()) iceCream->SetConeModel(cone.Model());
}

void KuvCookIceCreamController::OnSelectBox(KuvCookIceBox& box) {
  PlayTap();
  if (IsAccepted() && iceCream->HasCone()) iceCream->AddCream(box.Model());
}

// One topping per ice cream: further taps change nothing. The model is tested because a box may
// not have one yet.
void KuvCookIceCreamController::OnSelectTopping(KuvCookIceToppingBox& box) {
  PlayTap();
  if (IsAccepted() && !iceCream->HasTopping() && box.Model()) iceCream->AddTopping(*box.Model());
}

template <class Item>
KuvCookIceCreamCustomer* KuvCookIceCreamController::FindServedCustomer(const Item& item) {
  if (!_customerSpawner) return nullptr;
  for (KuvCookIceCreamCustomer* customer : _customerSpawner->CurCustomers())
    if (customer->TryServe(item)) return customer;
  return nullptr;
}

// True means that a customer took the ice cream. A refusal because input is closed stays silent
// apart from the tap, while one because nobody wants it makes the customers shake their heads.
bool KuvCookIceCreamController::OnTapIceCream() {
  PlayTap();
  if (!IsAccepted()) return false;
  const KCIceCreamOrderModel& built = iceCream->OrderModel();
  KuvCookIceCreamCustomer* customer = FindServedCustomer(built);
  if (!customer) {
    AnswerWrongIceCream();
    return false;
  }
  int cost = 0;
  built.ForEachIngredId([&](std::string_view id) {
    cost += _dataProvider->GameConfig().GetIngredCostIn(id, _dataProvider->ProgressModel());
  });
  // The price is the sum over the ingredients, so parts at 5, 10 and 10 raise a balance of 40 to
  // 65. It is published once, before the flight starts, so the coin display does not wait for the
  // landing.
  _earnedCoins.Next(_earnedCoins.Value() + cost);
  HandleOrder(*customer, built, WorldXY(*iceCream));
  return true;
}

// Every customer who could take an ice cream now says no to this one.
void KuvCookIceCreamController::AnswerWrongIceCream() {
  bool answered = false;
  for (KuvCookIceCreamCustomer* customer : CurActiveCustomers()) {
    // Customers with an item on its way or already leaving are passed over. The sound plays once
    // however many heads shake, and not at all if none does.
    if (customer->IsBeingServed || customer->IsMovingOut()) continue;
    customer->ShakeHead();
    answered = true;
  }
  if (answered) PlaySfx(std::string(kSfxHeadShake));
}

// True means the throw was accepted. Listeners are told at once, but the penalty waits for the
// bin's callback, so the level may have ended by then; Violate checks for that.
bool KuvCookIceCreamController::OnTrashIceCream() {
  if (!IsAccepted()) return false;
  OnIceCreamTrashed.Invoke();
  trash->OnTrash([this] {
    if (!CanTrash()) Violate(*hudCantTrash, ViolationType::Trashed);
  });
  return true;
}

bool KuvCookIceCreamController::OnSelectMilkshake(KuvCookIceCreamMilkshake& drink) {
  if (!ServeFoodBeverage(KCFoodBeverageOrderModel::CreateMilkshake(drink.Model().lvl), WorldXY(drink))) return false;
  // Only a drink that was really served starts the next filling; one that nobody wanted stays
  // where it is and the maker is left alone.
  milkshakeMaker->Run();
  return true;
}

bool KuvCookIceCreamController::OnSelectCupcake(KuvCookOvenProduct& product) {
  return ServeFoodBeverage(KCFoodBeverageOrderModel::CreateCupcake(product.Model().lvl), WorldXY(product));
}

// The shared path of milkshakes and cupcakes: tap sound, input check, customer search, payment,
// flight. Unlike a refused ice cream, a refused extra brings no head shake.
bool KuvCookIceCreamController::ServeFoodBeverage(const KCFoodBeverageOrderModel& item, engine::Vec2 from) {
  PlayTap();
  if (!IsAccepted()) return false;
  KuvCookIceCreamCustomer* customer = FindServedCustomer(item);
  if (!customer) return false;
  // Paid at the player's current level of the ingredient, not the level the order was made at.
  _earnedCoins.Next(_earnedCoins.Value() + _dataProvider->GameConfig().GetIngredCost(item.Id, Ingred(item.Id)));
  HandleOrder(*customer, item, from);
  return true;
}

// Refills the patience of the ordering customer who has the least. When the level is over or
// nobody is ordering it returns false before anything is spent.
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
  // Counts from what the pool already holds, so a repeated call only tops it up to three.
  for (int i = static_cast<int>(_orderAnims.size()); i < kFlyingAtOnce; ++i) {
    KuvCookIceCreamContent& anim = MakeOrderAnim();
    anim.Object().SetActive(false);
    _orderAnims.push_back(&anim);
  }
}

// Clones the template under the parent and initialises it. The copy is not put in the pool here:
// PrepareOrderAnims adds it at once, and one made during play joins when it lands.
KuvCookIceCreamContent& KuvCookIceCreamController::MakeOrderAnim() {
  engine::SceneObject* copy = GetWorld().Instantiate(templateOrderAnim, parentOrderAnim);
  copy->SetName("");
  auto* anim = copy->GetComponent<KuvCookIceCreamContent>();
  anim->Init(*this);
  return *anim;
}

// An empty pool is not a failure: a further drawing is made, and since OnOrderLanded returns it
// too, the pool may end up larger than at the start.
KuvCookIceCreamContent& KuvCookIceCreamController::TakeOrderAnim() {
  if (!_orderAnims.empty()) {
    KuvCookIceCreamContent* anim = _orderAnims.front();
    _orderAnims.pop_front();
    return *anim;
  }
  return MakeOrderAnim();
}

// Starts a flight that OnOrderLanded must finish. The count of flights raised here holds back a
// time-out until it is lowered there, and IsBeingServed keeps the customer out of head shakes
// meanwhile. The customer is captured by reference, so it has to exist until the drawing lands.
void KuvCookIceCreamController::HandleOrder(KuvCookIceCreamCustomer& customer, const IOrderModel& item,
                                            engine::Vec2 from) {
  OnCustomerServed.Invoke(customer);
  customer.IsBeingServed = true;
  ++_flightsInAir;
  KuvCookIceCreamContent& anim = TakeOrderAnim();
  anim.Object().SetActive(true);
  anim.Set(item);
  // Two pointers of captures: the callback stays inside std::function's own room.
  anim.Move(from, WorldXY(*customer.bubble), kHandOverDuration,
            [this, &customer](KuvCookIceCreamContent& landed) { OnOrderLanded(customer, landed); });
}

void KuvCookIceCreamController::OnOrderLanded(KuvCookIceCreamCustomer& customer, KuvCookIceCreamContent& anim) {
  // The drawing goes back to the pool and the count goes down before the early return below, so
  // both stay right even for a flight that outlives the level.
  anim.Object().SetActive(false);
  _orderAnims.push_back(&anim);
  --_flightsInAir;
  // A flight that lands after the level ended changes nothing.
  if (_isGameOver.Value()) return;
  PlaySfx(sfxServed);
  if (_fxPool && !fxServed.empty()) _fxPool->Activate(fxServed, anim.Object().Position());
  customer.IsBeingServed = false;
  if (!customer.IsAllOrdersServed()) {
    // The customer still waits for the rest of the order, but this may have been the last flight a
    // time-out was waiting for.
    CheckTimeOut();
    return;
  }
  // The like is judged before the order is cleared and the customer handed to the spawner, so both
  // the counter and the star count see the customer as served. The win check comes last, when the
  // counter is up to date.
  CheckOrder(customer);
  if (!customer.CanGetLike()) ++_unhappyServes;
  customer.ClearOrder();
  _customerSpawner->ServeCustomer(&customer);
  CheckGameComplete();
}

// Credits a finished order to the objective. A likes level counts only customers still happy
// enough for a like.
void KuvCookIceCreamController::CheckOrder(KuvCookIceCreamCustomer& customer) {
  switch (CurServeType()) {
    case ServeType::Customers:
      hudServe->AddStep({});
      break;
    case ServeType::Likes:
      if (customer.CanGetLike()) hudServe->AddStep({});
      break;
    case ServeType::Coins:
      break;
  }
}

// The objective is tested before the clock, so a last hand-over that lands after 0:00 and
// completes it still wins; only if it falls short is the time-out carried out.
void KuvCookIceCreamController::CheckGameComplete() {
  if (_isGameComplete.Value()) return;
  if (CurServeType() == ServeType::Coins) {
    // In a coins level serveCount is the sum to reach: with a target of 100, a balance of 95 and a
    // sale of 10, the win comes at 105. It is tested when a whole order is finished, not at each
    // payment.
    if (_earnedCoins.Value() >= CurLevel().serveCount) {
      hudServe->SetChecked(true);
      BeginWin();
    }
  } else if (hudServe->IsFull().Value()) {
    BeginWin();
  }
  if (!_isGameComplete.Value()) CheckTimeOut();
}

// The objective is reached: input stops, the customers leave by themselves (the spawner's wrap-up)
// and the win follows after a moment, without waiting for them to be gone.
void KuvCookIceCreamController::BeginWin() {
  // Published before the delay begins, so that taps, the clock and late losses are shut out while
  // the win is pending.
  _isGameComplete.Next(true);
  _winDelay.emplace(kWinDelay);
  _winDelay->OnDone = [this] { OnFinalized(); };
}

void KuvCookIceCreamController::CheckTimeOut() {
  // With two flights in the air at 0:00 the first landing leaves one and nothing happens; the
  // second brings the count to 0 and the level is lost.
  if (_isTimeOut && _flightsInAir == 0) Lose(ViolationType::TimeOut);
}

// Plays the warning on the icon and leaves the loss to its callback. The level may be won while
// that runs, which is why Lose tests for completion again.
void KuvCookIceCreamController::Violate(KuvCookHudIconObjective& icon, ViolationType violation) {
  if (IsGameCompleteOrOver()) return;
  PlaySfx(sfxViolated);
  icon.OnViolate([this, violation] { Lose(violation); });
}

void KuvCookIceCreamController::Lose(ViolationType violation) {
  // A loss that lands after the objective was reached (a deferred trash or angry pulse) is void.
  if (_isGameComplete.Value()) return;
  _violation = violation;
  if (_isGameOver.Value()) return;
  // The outcome is set before _isGameOver is published, because listeners may ask for it as soon
  // as they are told.
  _isWin = false;
  _isGameOver.Next(true);
}

// --- spawner events ---------------------------------------------------------------------------------

void KuvCookIceCreamController::OnSpawn(KuvCookIceCreamCustomer& customer) {
  if (IsGameCompleteOrOver()) return;
  KCIceOrderModel order = customer.TakeSpareOrder();
  GenerateOrder(order);
  customer.SetOrder(std::move(order));
  OnCustomerSpawned.Invoke(customer);
}

void KuvCookIceCreamController::OnIgnored(KuvCookIceCreamCustomer&) {
  // Counted even where angry customers are allowed, since each one lowers the stars.
  ++_lostCustomers;
  PlaySfx("angry");
  if (!CanAngry()) Violate(*hudCantAngry, ViolationType::Angry);
}

// Reached from the win delay and from the spawner's own end, whichever comes first; the second
// call finds the game over and does nothing. After a loss it cannot turn the result into a win.
void KuvCookIceCreamController::OnFinalized() {
  if (_isGameOver.Value()) return;
  _isWin = true;
  _isGameOver.Next(true);
}

// --- views ------------------------------------------------------------------------------------------

const KCIceCreamLevelModel& KuvCookIceCreamController::CurLevel() const {
  // A shared default level lets callers keep a plain reference without testing for null when there
  // is no provider or no level.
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

int KuvCookIceCreamController::CurServeValue() const { return hudServe ? hudServe->CurValue() : 0; }

const std::vector<KuvCookIceCreamCustomer*>& KuvCookIceCreamController::CurCustomers() const {
  static const std::vector<KuvCookIceCreamCustomer*> kNone;
  return _customerSpawner ? _customerSpawner->CurCustomers() : kNone;
}

// The result is one shared list, refilled by each call, so a reference to it should not be kept
// across another call. It holds only customers who are ordering at this moment.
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
  // A value outside the listed cases gives an empty key, which FailedReason answers with an empty
  // text without asking for a translation.
  return "";
}

std::string KuvCookIceCreamController::FailedReason() const {
  std::string key = FailReasonKey(_violation);
  if (!_locale || key.empty()) return "";
  // A key without a translation gives an empty text too, so the key itself does not reach the
  // player.
  return _locale->GetText(key).value_or("");
}

int KuvCookIceCreamController::IngredLevel(const std::string& id) const {
  if (!_dataProvider) return 1;
  // The level is at least 1: a stored 0 becomes 1, the same as with no provider.
  return std::max(1, _dataProvider->ProgressModel().GetIngredLevel(id, _dataProvider->GameConfig()));
}

// Lost customers and unhappy serves weigh the same: none gives 3 stars, one of each makes 2 misses
// and gives 2, and from 3 misses on it is 1. There is no zero.
int KuvCookIceCreamController::Stars() const {
  const int misses = _lostCustomers + _unhappyServes;
  if (misses == 0) return 3;
  return misses <= 2 ? 2 : 1;
}

KuvCookEndingWinStatus KuvCookIceCreamController::WinStatus() const {
  KuvCookEndingWinStatus status;
  status.IsWin = true;
  status.MaxServeValue = CurLevel().serveCount;
  // A coins level reports the balance because its serve counter receives no steps from CheckOrder;
  // LoseStatus makes the same choice.
  status.CurServeValue = CurServeType() == ServeType::Coins ? _earnedCoins.Value() : CurServeValue();
  status.ServeType = CurServeType();
  status.EarnedCoins = _earnedCoins.Value();
  status.Stars = Stars();
  return status;
}

// Carries both the translated reason for display and the violation itself, so that the receiver
// can tell the cases apart without comparing texts.
KuvCookEndingLoseStatus KuvCookIceCreamController::LoseStatus() const {
  KuvCookEndingLoseStatus status;
  status.MaxServeValue = CurLevel().serveCount;
  status.CurServeValue = CurServeType() == ServeType::Coins ? _earnedCoins.Value() : CurServeValue();
  status.Reason = FailedReason();
  status.Violation = _violation;
  return status;
}

void KuvCookIceCreamController::PlaySfx(const std::string& name) {
  // An empty name means no sound, so sfxServed and sfxViolated may be left blank, and a scene
  // without audio stays silent.
  if (_sfx && !name.empty()) _sfx->Play(name);
}

}  // namespace Kuv::Cook
