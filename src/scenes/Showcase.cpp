/*
 * Builds two small linked scenes, a stand with two ice creams and a kitchen with one, where taps
 * throw sparkles and buttons pulse, play a sound and can change scene. Both builders boot the
 * engine systems first, then add the camera, the world sprites, the sparkles and a canvas with
 * buttons. Clicks reach PulseOnClick for the feedback and, on the navigation buttons, a second
 * listener that calls GoTo. GoTo finds the scene loader through the engine instance, so it depends
 * on BootEngine having run.
 */
#include "scenes/Showcase.h"

#include <memory>

#include "app/KCICSystem.h"
#include "core/KuvSceneLoader.h"
#include "core/ZCoreExt.h"
#include "core/ZEngine.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "scenes/SceneKit.h"
#include "tween/KuvPulser.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

// Inside this unnamed namespace the name hides the kInk of SceneKit.h, which has the same value.
constexpr Color kInk = Color::Hex(0x5B3A29);
constexpr Color kWhite = Color::White();

// Pulses its button and plays a sound on every click.
class PulseOnClick : public engine::Component {
 public:
  explicit PulseOnClick(std::string soundPath) : _soundPath(std::move(soundPath)) {}
  // Needs a Button already on the same object, since the lookup result is used without a check.
  // The pulser made here is also what Update and OnClick work on, so neither may run earlier.
  void Awake() override {
    _pulser = std::make_unique<Kuv::KuvPulser>(&Object());
    _audio = Object().AddComponent<engine::AudioSource>();
    _sound = GetWorld().GetResources().LoadAudioClip(_soundPath);
    Object().GetComponent<engine::Button>()->onClick.AddListener([this] { OnClick(); });
  }
  // The pulser has no clock of its own, so a pulse started by a click advances only through this
  // call.
  void Update(float dt) override { _pulser->Update(dt); }
  int Clicks() const { return _clicks; }

 private:
  void OnClick() {
    ++_clicks;
    _pulser->Pulse(0.12f, 0.12f, {});
    // Without a clip the click still counts and pulses, just silently.
    if (_sound) _audio->PlayOneShot(_sound);
  }
  std::string _soundPath;
  std::unique_ptr<Kuv::KuvPulser> _pulser;
  engine::AudioSource* _audio = nullptr;
  std::shared_ptr<engine::AudioClip> _sound;
  int _clicks = 0;
};

// A burst of sparkles wherever a pointer goes down, over the UI or not.
class TapBurst : public engine::Component {
 public:
  void Awake() override { _effect = Object().GetComponent<engine::ParticleEffect>(); }
  // Reads the pointers directly instead of using UI clicks, so a press on a button sparkles too.
  // Without a main camera or an effect the frame is skipped.
  void Update(float) override {
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera || !_effect) return;
    for (const engine::PointerState& p : GetWorld().GetInput().Pointers()) {
      // Only the frame of the press counts, so holding or dragging emits nothing more.
      if (!p.pressedThisFrame) continue;
      engine::Vec3 at = camera->ScreenToWorldPoint({p.position.x, p.position.y, 0});
      // One effect serves all pointers: it is moved to each new press before emitting there. Two
      // fingers landing in the same frame give two bursts of 24, at their own places.
      Object().SetPosition({at.x, at.y, 0});
      _effect->Emit(24);
    }
  }

 private:
  engine::ParticleEffect* _effect = nullptr;
};

// Both scene builders start with this, so either one can be the first scene of a run and still
// have a loader for its buttons.
void BootEngine(engine::World& world) {
  world.Instantiate(Zelmo::Core::ZEngine::MakePrefab(
      {Kuv::Cook::IceCream::KCICSystem::MakePrefab(), Kuv::KuvSceneLoader::MakePrefab()}));
}

// Changes scene behind the loader's fading cover.
void GoTo(const char* scene) {
  // If the engine or its loader is absent the request is dropped and the current scene stays.
  auto* engineObject = Zelmo::Core::ZEngine::Instance();
  if (!engineObject) return;
  if (auto* loader = engineObject->GetSystem<Kuv::KuvSceneLoader>()) Zelmo::Core::ZCoreExt::LoadScene(*loader, scene);
}

// The two scenes share one orthographic size, so equal coordinates cover equal parts of the view
// in both.
void AddCamera(engine::World& world, Color background) {
  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = background;
}

void AddSparkles(engine::World& world) {
  engine::SceneObject* obj = world.CreateObject("Sparkles");
  auto* fx = obj->AddComponent<engine::ParticleEffect>();
  fx->sprite = world.GetResources().LoadSprite("sprites/showcase/sparkle");
  // Neither waking nor a built-in burst releases particles, which leaves TapBurst's Emit as the
  // trigger.
  fx->playOnAwake = false;
  fx->burstCount = 0;
  fx->lifetime = {0.6f, 1.0f};
  fx->startSpeed = {2.5f, 5.0f};
  fx->gravity = {0, -6};
  fx->startSize = {0.35f, 0.6f};
  fx->endSizeScale = 0.4f;
  fx->rotationSpeed = {-360, 360};
  // Well above the 10 to 13 of the ice cream parts, so sparkles show in front of them.
  fx->sortingOrder = 100;
  // Comes after the effect is added, because TapBurst looks it up on this object when it wakes.
  obj->AddComponent<TapBurst>();
}

// A cone with stacked scoops and a topping, built bottom-up so later parts draw on top.
void AddIceCream(engine::SceneObject& parent, Vec2 at, const char* lower, const char* upper, const char* topping) {
  engine::SceneObject* cone = parent.AddChild("IceCream");
  cone->SetLocalPosition({at.x, at.y, 0});
  AddSprite(*cone, "Cone", "sprites/showcase/cone", {0, -0.9f}, 10);
  AddSprite(*cone, "LowerScoop", std::string("sprites/showcase/") + lower, {0, 0.35f}, 11);
  AddSprite(*cone, "UpperScoop", std::string("sprites/showcase/") + upper, {0, 1.15f}, 12);
  AddSprite(*cone, "Topping", std::string("sprites/showcase/") + topping, {0, 1.85f}, 13);
}

// Offsets count from the middle of the canvas's bottom edge. Buttons are 140 high, so the two at
// 150 and 330 are 180 apart and leave a gap of 40.
engine::Button* AddButton(engine::SceneObject& canvas, std::string name, std::string label, Vec2 offset,
                          const char* sound) {
  engine::Image* image = AddImage(canvas, std::move(name), "sprites/showcase/button", {0.5f, 0}, offset, {420, 140});
  auto* button = image->Object().AddComponent<engine::Button>();
  AddLabel(image->Object(), "Label", std::move(label), 56, kWhite);
  // Must follow the Button, which PulseOnClick fetches on waking.
  image->Object().AddComponent<PulseOnClick>(sound);
  return button;
}

// The panel hangs from the canvas's top right corner. Its centre is 470 left and 300 down, so with
// a size of 800 x 500 it keeps 70 from the right edge and 50 from the top. The title spans 30 to
// 150 above the panel's middle and the line runs from 20 above to 140 below, so they do not
// overlap.
void AddPanel(engine::SceneObject& canvas, std::string title, std::string line) {
  engine::Image* panel = AddImage(canvas, "Panel", "sprites/showcase/panel", {1, 1}, {-470, -300}, {800, 500});
  engine::RectTransform* titleRect = AddRect(panel->Object(), "Title", {0.5f, 0.5f}, {0, 90}, {700, 120});
  AddLabel(titleRect->Object(), "Text", std::move(title), 72, kInk);
  engine::RectTransform* lineRect = AddRect(panel->Object(), "Line", {0.5f, 0.5f}, {0, -60}, {700, 160});
  AddLabel(lineRect->Object(), "Text", std::move(line), 64, Color::Hex(0xE0457B));
}

}  // namespace

void BuildShowcase(engine::World& world) {
  BootEngine(world);
  AddCamera(world, Color::Hex(0xBDE8F7));
  // The stand stays at the origin, so the positions given to its children are world positions.
  engine::SceneObject* stand = world.CreateObject("Stand");
  AddSprite(*stand, "Background", "sprites/showcase/background", {0, 0}, -10);
  AddIceCream(*stand, {-5.2f, -1.2f}, "scoop_chocolate", "scoop_strawberry", "topping_cherry");
  AddIceCream(*stand, {-1.8f, -1.2f}, "scoop_vanilla", "scoop_mint", "topping_sprinkles");
  AddSparkles(world);

  engine::SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  AddPanel(*canvas, "Ice Cream Stand", "限制时间 1m 30s");
  AddButton(*canvas, "PlayButton", "Tap me!", {470, 150}, "audio/sfx/pop");
  // This listener joins the one PulseOnClick adds, so a click gives the feedback and also asks for
  // the kitchen.
  AddButton(*canvas, "KitchenButton", "Kitchen", {470, 330}, "audio/sfx/tap")->onClick.AddListener([] {
    GoTo(kShowcaseKitchen);
  });
}

// Repeats the whole setup, camera and engine systems included, and takes nothing from the showcase
// scene. Its only button leads back there.
void BuildShowcaseKitchen(engine::World& world) {
  BootEngine(world);
  AddCamera(world, Color::Hex(0xD6F5E3));
  engine::SceneObject* stand = world.CreateObject("Stand");
  AddIceCream(*stand, {0, -1.2f}, "scoop_mint", "scoop_chocolate", "topping_cherry");
  AddSparkles(world);
  engine::SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  AddButton(*canvas, "BackButton", "Back", {0, 150}, "audio/sfx/tap")->onClick.AddListener([] { GoTo(kShowcase); });
}

}  // namespace scenes
