/*
 * Builds the counter scene and runs its small game. BuildCounter creates the stand, the canvas and
 * the game object and fills in their links; the scene starter then has CounterGame set itself up,
 * which makes the spawner and the countdown. From there CounterGame::Update drives both by passing
 * on the frame time, while spawner callbacks and taps come back to the game. A customer's state is
 * two flags, ordering and served, changed by ShowOrder, MarkServed and ClearOrder. The fitter
 * works apart from the game and resizes the view each frame.
 */
#include "scenes/demo/Counter.h"

#include <algorithm>

#include "audio/ISceneAudioController.h"
#include "audio/KuvSceneSfxManager.h"
#include "cook/KCICShopLooks.h"
#include "cook/KuvCookCustomerBuilder.h"
#include "cook/KuvCookHudTimer.h"
#include "cook/KuvCookNotif.h"
#include "core/IntExt.h"
#include "core/ListExt.h"
#include "core/SceneStarter.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/Resources.h"
#include "scenes/SceneKit.h"
#include "scenes/SystemTemplates.h"
#include "ui/ZTappable.h"

namespace scenes {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Kuv::Cook::IceCream::KCICShopLooks;

constexpr float kViewHeight = 5.4f;      // half the kitchen picture's height
constexpr float kStandWidth = 19.2f;     // the kitchen picture's width
constexpr float kCustomerY = -1.3f;      // the children's body centre: their chests over the counter
constexpr float kCustomerMargin = 2.7f;  // room beside the outermost place for a child and its bubble
constexpr const char* kStandIns[] = {"scoop_chocolate", "scoop_strawberry", "scoop_vanilla", "scoop_mint"};

// Keeps every counter place of the level on screen and the kitchen picture covering the view: the
// camera widens on narrow screens, the stand and the children grow on wide ones.
class CounterStandFitter : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  SceneObject* stand = nullptr;
  SceneObject* customers = nullptr;
  float outermostPlace = 4;

  void Start() override { Fit(); }
  // Fitting again each frame lets the view follow a change of the camera's aspect while the scene
  // runs.
  void Update(float) override { Fit(); }

 private:
  void Fit() {
    if (!camera) return;
    const float aspect = camera->Aspect();
    // The children grow with the stand, so the room they need grows with the view: a few rounds
    // of fitting settle it.
    float size = kViewHeight;
    // With places out to 4 and aspect 1, size goes 5.4, 6.7, 7.35, 7.675 and so on towards 8, the
    // gap halving each round; eight rounds reach about 7.99. At aspect 16:9 the first round
    // already stays at 5.4.
    for (int round = 0; round < 8; ++round)
      size = std::max(kViewHeight, (outermostPlace + kCustomerMargin * StandScale(size, aspect)) / aspect);
    camera->orthographicSize = size;
    const float scale = StandScale(size, aspect);
    stand->SetLocalScale({scale, scale, 1});
    customers->SetLocalScale({scale, scale, 1});
    // Scaling the parent does not move its own origin, so the height is scaled as well; otherwise
    // the children would slip against the counter, which grows away from y = 0.
    customers->SetLocalPosition({0, kCustomerY * scale, 0});
  }
  // How much the kitchen picture grows to cover a view of that half height and aspect.
  static float StandScale(float size, float aspect) {
    // The largest of three needs wins: never shrink, cover the width, cover the height. A half
    // height of 5.4 at aspect 2.4 is a view 25.92 wide, so the scale is 25.92 / 19.2 = 1.35.
    return std::max({1.0f, 2 * size * aspect / kStandWidth, size / kViewHeight});
  }
};

// Serves its customer when a finger is lifted on it.
void AddTapToServe(CounterCustomer& customer, engine::SceneObject& root) {
  auto* box = root.AddComponent<engine::BoxCollider2D>();
  box->size = {2.6f, 4.2f};
  box->offset = {0, 0.9f};
  auto* tap = root.AddComponent<Zelmo::TwoDee::ZTappableCollider2D>();
  tap->AddScaleListener(0.95f, 1);
  // The game is looked up when the tap comes, since the template is built without one at hand. The
  // customer can be held by reference because it sits on the same object as this tap component.
  tap->OnEndInside.Add([&customer](const engine::PointerEventData&) {
    if (auto* game = customer.GetWorld().FindComponent<CounterGame>()) game->OnTapped(customer);
  });
}

engine::Prefab CustomerTemplate() {
  return {"Customer", [](SceneObject& root) {
            auto* customer = root.AddComponent<CounterCustomer>();
            Kuv::Cook::KuvCookCustomerBuilder::BuildChild(root, *customer);
            customer->bubble = Kuv::Cook::KuvCookCustomerBuilder::AddBubble<Kuv::Cook::KuvCookCustomerBubble>(root);
            // A stand-in order: one scoop in the bubble.
            const char* scoop =
                Zelmo::ListExt::PickRandom(std::vector<const char*>(std::begin(kStandIns), std::end(kStandIns)));
            AddSprite(customer->bubble->Object(), "Item", std::string("sprites/showcase/") + scoop, {0, 0.35f}, 23);
            AddTapToServe(*customer, root);
          }};
}

// The notification box at the top: slides down with a sad face and a line of text.
Kuv::Cook::KuvCookNotif* AddNotif(SceneObject& canvas) {
  SceneObject* obj = canvas.AddChild("Notif");
  auto* notif = obj->AddComponent<Kuv::Cook::KuvCookNotif>();
  engine::Image* box = AddImage(*obj, "Box", "sprites/ui/notif", {0.5f, 1}, {0, -150}, {900, 200});
  notif->box = box->Object().GetComponent<engine::RectTransform>();
  notif->cg = box->Object().AddComponent<engine::CanvasGroup>();
  // Lets touches pass through the box to whatever lies beneath it.
  notif->cg->blocksRaycasts = false;
  AddImage(box->Object(), "Face", "sprites/ui/icon_angry", {0, 0.5f}, {110, 4}, {130, 130});
  engine::RectTransform* line = AddRect(box->Object(), "Line", {0.5f, 0.5f}, {70, 4}, {660, 160});
  notif->txt = AddLabel(line->Object(), "Text", "", 52, kInk);
  notif->sfxShow = "sigh";
  return notif;
}

Kuv::Cook::KuvCookHudTimer* AddCountdown(SceneObject& canvas) {
  engine::Image* pill = AddImage(canvas, "Countdown", "sprites/ui/notif", {0, 1}, {230, -90}, {380, 120});
  AddImage(pill->Object(), "Icon", "sprites/ui/icon_timer", {0, 0.5f}, {70, 4}, {90, 90});
  engine::RectTransform* digits = AddRect(pill->Object(), "Digits", {0.5f, 0.5f}, {40, 4}, {220, 100});
  auto* timer = pill->Object().AddComponent<Kuv::Cook::KuvCookHudTimer>();
  timer->txtTimer = AddLabel(digits->Object(), "Text", "", 64, kInk);
  return timer;
}

}  // namespace

void CounterCustomer::Init(Kuv::Cook::IKuvCookGameController& gc,
                           const Kuv::CharacterBuilding::KChBuilderConfig& chConfig,
                           const Kuv::CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData patienceSpeed) {
  KuvCookCustomer::Init(gc, chConfig, chModel, patienceSpeed);
  // The base class gets the whole speed range, while the bubble gets a single value drawn from it.
  if (bubble) bubble->Init(gc, *this, patienceSpeed.GetRand());
  if (auto* tap = Object().GetComponent<Zelmo::TwoDee::ZTappable>()) tap->InitTappable(gc.RenderCamera());
}

// Clearing the served flag here starts a fresh order, since ClearOrder leaves that flag as it is.
void CounterCustomer::ShowOrder() {
  _ordering = true;
  _served = false;
  if (bubble) bubble->Show();
}

void CounterCustomer::ClearOrder() {
  KuvCookCustomer::ClearOrder();
  _ordering = false;
  if (bubble) bubble->Hide();
}

void CounterGame::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  _sfx = sceneStarter.GetController<Kuv::ISceneAudioController>();
  // The spawner is given the address of this member, so it has to outlive the spawner. It does,
  // because it is declared before _spawner and members are destroyed in reverse order.
  _config = Kuv::CharacterBuilding::KChBuilderConfig::Load(GetWorld(), "config/KChBuilderConfig");
  CounterSpawner::InitOptions options;
  options.GameController = this;
  options.CharacterConfig = &_config;
  options.TemplateCustomer = customerTemplate;
  options.ParentCustomer = customerParent;
  options.MaxSpawn = maxSpawn;
  options.PatienceSpeed = patienceSpeed;
  options.GetCharacterModel = [] { return KCICShopLooks::RandomCharModel(); };
  _spawner = std::make_unique<CounterSpawner>(std::move(options));
  _spawner->OnSpawn = [](CounterCustomer* customer) { customer->ShowOrder(); };
  _spawner->OnAngry = [this](CounterCustomer*) {
    if (_sfx) _sfx->Play("angry");
  };
  _spawner->OnIgnored = [this](CounterCustomer* customer) { OnIgnored(customer); };
  _startIn = startDelay;
  // The countdown is made now but ticks only once the game has started, so the full time stands in
  // the corner during the start delay.
  StartCountdown();
}

void CounterGame::Update(float dt) {
  if (!_isGameStarted.Value()) {
    // With a delay of 0.5 and frames of 0.2 seconds, _startIn goes 0.3, 0.1, -0.1, and the third
    // frame starts the game. That frame returns after the start, so the spawner's first Update
    // comes one frame later.
    if ((_startIn -= dt) > 0) return;
    _isGameStarted.Next(true);
    _spawner->Start();
    return;
  }
  // A pause or an ended game holds back the frame time from the spawner and the countdown alike,
  // so they stop and resume together.
  if (!CanUpdateGameProgress()) return;
  _spawner->Update(dt);
  _countdown->Tick(dt);
}

bool CounterGame::CanUpdateGameProgress() const {
  return _isGameStarted.Value() && !_isPaused.Value() && !IsGameCompleteOrOver();
}

void CounterGame::OnTapped(CounterCustomer& customer) {
  if (!CanUpdateGameProgress() || !customer.CanBeServed()) {
    if (_sfx) _sfx->Play("tap");
    return;
  }
  if (_sfx) _sfx->Play("correct");
  // The order is marked served before it is cleared, so by the time the spawner is told, the
  // customer has no open order but still counts as served. A second tap then fails CanBeServed and
  // only makes the tap sound.
  customer.MarkServed();
  customer.ClearOrder();
  _spawner->ServeCustomer(&customer);
}

void CounterGame::OnIgnored(CounterCustomer*) {
  if (notif) notif->AlertLocale("fail_reason_angry", 0.4f, 2.0f);
}

// The countdown comes round again when it runs out, so the scene can run for ever.
void CounterGame::StartCountdown() {
  _countdown = std::make_unique<Kuv::KuvTimeTracker>(Kuv::KuvTimeTracker::Options{0, 0, {countdownSeconds}});
  _countdown->Progress.Subscribe([this](const std::optional<Kuv::KuvTimeTracker::ProgressEv>&) {
    if (hudTimer) hudTimer->SetText(Zelmo::IntExt::SecToClockDigit(_countdown->RemainingTime()));
  });
  _countdown->OnDone = [this] { StartCountdown(); };
  // Shows the full time at once, without waiting for the first progress event.
  if (hudTimer) hudTimer->SetText(Zelmo::IntExt::SecToClockDigit(countdownSeconds));
}

void BuildCounter(engine::World& world) {
  BootEngine(world);
  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = kViewHeight;
  camera->backgroundColor = Color::Hex(0xBDE8F7);

  SceneObject* stand = world.CreateObject("Stand");
  AddSprite(*stand, "Kitchen", "sprites/bg/game", {0, 0}, 0)->sortingLayer = "Background";
  // Measured up from the picture's lower edge: -5.4 + 1.8 = -3.6.
  AddSprite(*stand, "CounterFront", "sprites/characters/counter_front", {0, -kViewHeight + 1.8f}, 0);
  SceneObject* customers = world.CreateObject("Customers");

  engine::SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  Kuv::KuvSceneSfxManager* sfx = AddSceneSfx(world);
  Kuv::Cook::KuvCookNotif* notif = AddNotif(*canvas);

  SceneObject* gameObj = world.CreateObject("CounterGame");
  auto* game = gameObj->AddComponent<CounterGame>();
  game->customerTemplate = CustomerTemplate();
  game->customerParent = customers;
  game->camera = camera;
  game->notif = notif;
  game->hudTimer = AddCountdown(*canvas);

  auto* fitter = gameObj->AddComponent<CounterStandFitter>();
  fitter->camera = camera;
  fitter->stand = stand;
  fitter->customers = customers;
  // Takes the last place listed for maxSpawn customers as the outermost, so that list must run
  // outwards to its end. The lookup throws if there is no entry for maxSpawn, and the value is
  // read once, so a later change of maxSpawn does not reach the fitter.
  fitter->outermostPlace = CounterSpawner::Positions().at(game->maxSpawn).back();

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Zelmo::Core::SceneStarter>();
  // CounterGame asks the starter for the sound controller during its own setup.
  starter->m_sceneControllerObjs = {&sfx->Object(), &notif->Object(), gameObj};
}

}  // namespace scenes
