/*
 * Sets up the touch demo in two stages. AddInputDemo builds the objects, stores pointers to them
 * in InputDemo's public fields and lists the controllers on a SceneStarter; InitSceneController
 * then creates the gesture helpers and attaches the listeners. It uses those fields without null
 * checks, so they must be filled first. After that, input arrives through callbacks that count,
 * write labels and start effects, while Update advances the swipe handler, the panel and the
 * coin's flight home.
 */
#include "scenes/demo/ShowcaseInputDemo.h"

#include "core/SceneStarter.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "scenes/SceneKit.h"
#include "tween/Interpolations.h"
#include "ui/CGestureHandler.h"
#include "ui/KuvBtnBase.h"
#include "ui/KuvDoubleTapChecker.h"
#include "ui/KuvTweenPanel.h"
#include "ui/ZDraggable.h"
#include "ui/ZParticlePlayer.h"
#include "ui/ZParticlePool.h"
#include "ui/ZTappable.h"
#include "ui/ZTouchSurface.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Vec2 kTileSize{230, 170};
constexpr double kDoubleTapMs = 300;

// A one-shot effect template for the pool.
engine::Prefab EffectPrefab(const char* name, const char* sprite, int burst, engine::FloatRange life,
                            engine::FloatRange speed, engine::FloatRange size) {
  // The setup runs later, when an instance is made, so the arguments are captured by value. For
  // name and sprite only the pointer is copied: pass string literals or other text that outlives
  // the prefab.
  return {name, [=](engine::SceneObject& o) {
            auto* fx = o.AddComponent<engine::ParticleEffect>();
            fx->sprite = o.GetWorld().GetResources().LoadSprite(sprite);
            // An instance must stay quiet until it is activated from the pool.
            fx->playOnAwake = false;
            fx->burstCount = burst;
            fx->duration = 0.05f;
            fx->lifetime = life;
            fx->startSpeed = speed;
            fx->gravity = {0, -5};
            fx->startSize = size;
            fx->endSizeScale = 0.3f;
            fx->rotationSpeed = {-270, 270};
            // Drawn over the tap sparkles, which use 100.
            fx->sortingOrder = 120;
          }};
}

// A counter tile with its caption and, below it, a line the demo writes to.
engine::Image* AddTile(engine::SceneObject& canvas, const char* name, const char* sprite, float x, const char* caption,
                       engine::Text** line) {
  engine::Image* tile = AddImage(canvas, name, sprite, {0, 0}, {x, 132}, kTileSize);
  // With a second line the caption moves up by 18 to make room for it; with a null line pointer it
  // sits in the middle and no line is made.
  AddLabel(AddRect(tile->Object(), "Caption", {0.5f, 0.5f}, {0, line ? 18.0f : 0.0f}, {220, 60})->Object(), "Text",
           caption, 40, Color::White());
  if (line) *line = AddText(tile->Object(), "Line", {0, -38}, {220, 44}, 32, Color::White());
  return tile;
}

// A negative direction reads as left on the horizontal axis and as up on the vertical one. An axis
// that is not horizontal is treated as vertical.
const char* SwipeWord(const Zelmo::UI::SwipeEventData& s) {
  bool horizontal = s.Axis() == static_cast<int>(Zelmo::UI::SwipeAxis::Horizontal);
  if (horizontal) return s.Direction() < 0 ? "left" : "right";
  return s.Direction() < 0 ? "up" : "down";
}

}  // namespace

void AddInputDemo(engine::World& world, engine::SceneObject& canvas) {
  engine::SceneObject* root = world.CreateObject("InputDemo");
  auto* demo = root->AddComponent<InputDemo>();

  auto* pool = world.CreateObject("ParticlePool")->AddComponent<Zelmo::TwoDee::ZParticlePool>();
  // The ids are the link to the users of the pool: Burst asks for kBurstId and the particle player
  // is given kTrailId, so each template must be registered under the same constant.
  pool->templates.push_back(
      {EffectPrefab("StarBurst", "sprites/ui/star", 14, {0.5f, 0.8f}, {2.5f, 4.5f}, {0.25f, 0.45f}),
       InputDemo::kBurstId, 4, true});
  pool->templates.push_back(
      {EffectPrefab("SparkleTrail", "sprites/showcase/sparkle", 2, {0.3f, 0.45f}, {0.3f, 0.8f}, {0.2f, 0.3f}),
       InputDemo::kTrailId, 30, false});

  // The counter tiles, left to right: press, (the scoop's tile), swipe, panel.
  demo->pressTile = AddTile(canvas, "PressTile", "sprites/ui/button_square_blue", 160, "Press", &demo->pressLabel)
                        ->Object()
                        .AddComponent<Kuv::KuvBtnBase>();
  // The scoop is a world sprite and not a canvas tile, so its caption is a separate canvas element
  // placed to match it.
  engine::RectTransform* scoopCaption = AddRect(canvas, "DoubleTapCaption", {0, 0}, {482, 200}, {230, 50});
  demo->doubleTapLabel = AddLabel(scoopCaption->Object(), "Text", "Double tap", 34, kInk);
  engine::SpriteRenderer* scoop =
      AddSprite(*root, "DoubleTapScoop", "sprites/showcase/scoop_mint", {-4.79f, -4.25f}, 20);
  demo->scoop = scoop->Object().AddComponent<Zelmo::TwoDee::ZTappableSpriteRenderer>();

  engine::Image* pad = AddTile(canvas, "SwipePad", "sprites/ui/button_square_purple", 801, "Swipe", &demo->swipeLabel);
  demo->swipePad = &pad->Object();
  // The pad has two readers: the particle player follows this surface for the sparkle trail, while
  // the gesture handler made in InitSceneController works out the swipe's direction.
  auto* surface = pad->Object().AddComponent<Zelmo::UI::ZTouchSurface>();
  auto* player = world.CreateObject("ParticlePlayer")->AddComponent<Zelmo::TwoDee::ZParticlePlayer>();
  player->touchSurface = surface;
  player->swipeParticleId = InputDemo::kTrailId;

  // The last tile, right of the big buttons: a coin to drag about.
  engine::RectTransform* coinCaption = AddRect(canvas, "DragCaption", {0, 0}, {1761, 200}, {230, 50});
  AddLabel(coinCaption->Object(), "Text", "Drag me", 34, kInk);
  // World and canvas positions are matched by hand at 100 canvas units to one world unit: scoop
  // and coin are 12.79 apart (-4.79 to 8.0), their captions 1279 (482 to 1761). Moving a caption
  // by 50 means moving its sprite by 0.5.
  engine::SpriteRenderer* coin = AddSprite(*root, "DragCoin", "sprites/showcase/coin", {8.0f, -4.3f}, 30);
  coin->Object().SetLocalScale({1.4f, 1.4f, 1});
  demo->dragCoin = coin->Object().AddComponent<Zelmo::TwoDee::ZDraggable>();

  demo->panelButton = AddTile(canvas, "PanelTile", "sprites/ui/button_square_orange", 1085, "Panel", nullptr)
                          ->Object()
                          .AddComponent<Kuv::KuvBtnBase>();
  // The panel rises from below the screen over the first three tiles.
  engine::RectTransform* slot = AddRect(canvas, "SlidingPanel", {0, 0}, {480, 132}, {900, 200});
  slot->Object().AddComponent<engine::CanvasGroup>();
  // InitSceneController finds this child by the name "Content", so the two must change together.
  // At 900 wide around x 480 the panel spans 30 to 930 and leaves the panel tile, which begins at
  // 970, free for the tap that closes it.
  engine::Image* content = AddImage(slot->Object(), "Content", "sprites/ui/notif", {0.5f, 0.5f}, {0, 0}, {900, 200});
  AddLabel(content->Object(), "Text", "Hello from the sliding panel!", 50, kInk);
  demo->slidingPanel = &slot->Object();

  auto* starter = world.CreateObject("SceneStarter")->AddComponent<Zelmo::Core::SceneStarter>();
  // The pool is listed ahead of the player and the demo, which both depend on it.
  starter->m_sceneControllerObjs = {&pool->Object(), &player->Object(), root};
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by unique_ptr, and destroying those members needs the full types.
InputDemo::InputDemo() = default;
InputDemo::~InputDemo() = default;

void InputDemo::InitSceneController(Zelmo::Core::ISceneStarter& starter) {
  _pool = starter.GetController<Zelmo::TwoDee::ZParticlePool>();
  engine::Camera* camera = engine::Camera::Main(GetWorld());

  pressTile->InitBtn(camera, [this] { OnPress(); });

  _doubleTap = std::make_unique<Kuv::KuvDoubleTapChecker>(kDoubleTapMs, GetWorld().GetTime());
  scoop->InitTappable(camera);
  scoop->AddScaleListener(0.85f, 1);
  scoop->OnEndInside.Add([this](const engine::PointerEventData&) { OnScoopTap(); });

  _swipe = std::make_unique<Zelmo::UI::CGestureHandler>(*swipePad);
  _swipe->SetDraggable();
  // The first swipe event arrives after the finger has already moved, so its delta is taken off to
  // get the touch-down point: position (110, 50) with delta (10, 0) gives (100, 50).
  _swipe->OnStartSwipeListeners.Add([this](const Zelmo::UI::SwipeEventData& s) { _swipeStart = s.Pos - s.Delta; });
  _swipe->OnEndSwipeListeners.Add([this](const Zelmo::UI::SwipeEventData& s) { OnSwipeEnd(s); });

  // Read before any drag can move the coin. It is both the target of the flight home and the
  // source of the z used for every move.
  _coinHome = dragCoin->Object().Position();
  dragCoin->InitDraggable(camera);
  // The coin keeps where it was taken hold of, rather than jumping its centre under the finger.
  dragCoin->OnDragStart.Add([this, camera](const engine::PointerEventData& e) {
    // Drops a flight home still in progress, which would otherwise keep pulling the coin away from
    // the finger.
    _coinReturn.reset();
    Vec2 grabbed = camera->ScreenToWorldPoint({e.pressPosition, 0}).XY();
    // Measured from where the press began, not from where the drag was recognised. A coin at (8.0,
    // -4.3) pressed at (8.2, -4.2) gets the offset (-0.2, -0.1).
    dragCoin->offset = dragCoin->Object().Position().XY() - grabbed;
  });
  dragCoin->OnDragging.Add([this](Vec2 p) { dragCoin->Object().SetPosition({p, _coinHome.z}); });
  dragCoin->OnUnfocus.Add([this](bool dragged) { OnCoinLetGo(dragged); });

  slidingPanel->SetActive(false);
  _panel = std::make_unique<Kuv::KuvTweenPanel>(*slidingPanel->GetComponent<engine::CanvasGroup>(),
                                                *slidingPanel->Find("Content")->GetComponent<engine::RectTransform>());
  panelButton->InitBtn(camera, [this] { _panel->Show(!_panel->IsShowing()); });
}

void InputDemo::Update(float dt) {
  // The helpers are null until InitSceneController has run, and _coinReturn is also null whenever
  // the coin is not flying home.
  if (_swipe) _swipe->UpdateHandler(dt);
  if (_panel) _panel->Update(dt);
  if (_coinReturn) _coinReturn->Run(dt);
}

bool InputDemo::PanelShowing() const { return _panel && _panel->IsShowing(); }

void InputDemo::OnPress() {
  ++_presses;
  pressLabel->text = "x" + std::to_string(_presses);
  Burst(pressTile->Object());
}

void InputDemo::OnScoopTap() {
  // Every tap on the scoop has to reach the checker, since it pairs taps by time; only one that
  // completes a pair goes on to the count and the burst.
  if (!_doubleTap->Tap()) return;
  ++_doubleTaps;
  doubleTapLabel->text = "Double! x" + std::to_string(_doubleTaps);
  Burst(scoop->Object());
}

// A coin let go after a drag flies home, slowing as it lands.
void InputDemo::OnCoinLetGo(bool dragged) {
  // A press that never became a drag has not moved the coin, so it neither counts nor starts a
  // flight.
  if (!dragged) return;
  ++_drags;
  auto timing = std::make_shared<Zelmo::Tween::Timing>(0.4f, Zelmo::Tween::Easing::OutCubic);
  _coinReturn =
      std::make_unique<Zelmo::Tween::InterpolationVec2>(timing, dragCoin->Object().Position().XY(), _coinHome.XY());
  _coinReturn->OnLerp = [this](Vec2 p) { dragCoin->Object().SetPosition({p, _coinHome.z}); };
  _coinReturn->OnDone = [this] { _coinReturn.reset(); };
}

// The whole swipe, from where the finger went down to where it was lifted.
void InputDemo::OnSwipeEnd(const Zelmo::UI::SwipeEventData& end) {
  // Rebuilds the event with the full travel as its delta, so the word describes the whole gesture
  // and not its last step. From (100, 50) to (40, 60) the delta is (-60, 10), which reads as
  // "left" on the horizontal axis.
  Zelmo::UI::SwipeEventData whole(end.Pos - _swipeStart, end.Pos);
  _lastSwipe = SwipeWord(whole);
  swipeLabel->text = _lastSwipe;
}

// A star burst over a world object or a UI element.
void InputDemo::Burst(engine::SceneObject& at) {
  // The pool may not have been found or set yet; the counters and labels work without it.
  if (_pool) _pool->Activate(kBurstId, at);
}

}  // namespace scenes
