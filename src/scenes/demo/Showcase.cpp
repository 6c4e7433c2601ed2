/*
 * Builds two linked scenes in code: a stand with ice creams, buttons and an input demo, and a
 * smaller kitchen scene with a button back. Each builder calls BootEngine first, because the
 * canvas component and the buttons are given the engine reference it returns, then adds camera,
 * world sprites, tap sparkles and canvas. Buttons share one recipe, and callers attach further
 * actions to the returned button. Systems such as audio, locale and loader are looked up at the
 * moment of use, and a missing one just leaves that action undone.
 */
#include "scenes/demo/Showcase.h"

#include <memory>

#include "audio/IGlobalAudioManager.h"
#include "audio/SoundSettings.h"
#include "core/ZCoreExt.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/ParticleEffect.h"
#include "engine/Resources.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "scenes/SceneKit.h"
#include "scenes/SystemTemplates.h"
#include "scenes/demo/ShowcaseInputDemo.h"
#include "tween/KuvPulser.h"
#include "ui/KuvSceneLoader.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kWhite = Color::White();

using Zelmo::Core::ZEngine;

// Pulses its button and plays a sound through the global audio on every click, so the sound
// switch silences it.
class PulseOnClick : public engine::Component {
 public:
  // Only a pointer to the engine is kept, so the engine has to outlive this component.
  PulseOnClick(const ZEngine& engine, std::string sound) : _engine(&engine), _sound(std::move(sound)) {}
  void Awake() override {
    _pulser = std::make_unique<Kuv::KuvPulser>(&Object());
    // The button is used without a null check, so it has to be on the object before this component
    // is added; AddButton keeps that order.
    Object().GetComponent<engine::Button>()->onClick.AddListener([this] { OnClick(); });
  }
  void Update(float dt) override { _pulser->Update(dt); }

 private:
  void OnClick() {
    _pulser->Pulse(0.12f, 0.12f, {});
    if (auto* audio = _engine->GetSystem<Kuv::IGlobalAudioManager>(false)) audio->Play(_sound);
  }
  const ZEngine* _engine;
  std::string _sound;
  std::unique_ptr<Kuv::KuvPulser> _pulser;
};

// Labels bound to locale keys follow the selected language from the scene's first frame.
class LocaleLabels : public engine::Component {
 public:
  explicit LocaleLabels(const ZEngine& engine) : _engine(&engine) {}
  void Start() override {
    // The canvas gets this component before its buttons are added, so the search for bound labels
    // waits for Start instead of running in Awake.
    if (auto* locale = _engine->GetSystem<Zelmo::ZLocaleSystem>(false))
      Kuv::KuvLocaleText::InitLocaleTexts(Object(), *locale);
  }

 private:
  const ZEngine* _engine;
};

// A burst of sparkles wherever a pointer goes down, over the UI or not.
class TapBurst : public engine::Component {
 public:
  void Awake() override { _effect = Object().GetComponent<engine::ParticleEffect>(); }
  void Update(float) override {
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera || !_effect) return;
    for (const engine::PointerState& p : GetWorld().GetInput().Pointers()) {
      // One burst per press: a finger that is held or dragged adds nothing after its first frame.
      if (!p.pressedThisFrame) continue;
      engine::Vec3 at = camera->ScreenToWorldPoint({p.position.x, p.position.y, 0});
      // One emitter serves every pointer. It is moved and fired for each press in turn, so two
      // fingers landing in the same frame give two bursts of 24. The z is forced to 0 to stay on
      // the sprites' plane.
      Object().SetPosition({at.x, at.y, 0});
      _effect->Emit(24);
    }
  }

 private:
  engine::ParticleEffect* _effect = nullptr;
};

// Changes scene behind the loader's fading cover.
void GoTo(const ZEngine& engine, const char* scene) {
  // Without a loader the current scene simply stays.
  if (auto* loader = engine.GetSystem<Kuv::KuvSceneLoader>(false)) Zelmo::Core::ZCoreExt::LoadScene(*loader, scene);
}

// Music and effects on or off together, at once.
void ToggleSound(const ZEngine& engine) {
  using Zelmo::Audio::SoundKind;
  auto* sound = engine.GetSystem<Zelmo::Audio::SoundSettings>(false);
  if (!sound) return;
  // The new state comes from the effects switch alone and is written to both, so the two cannot
  // stay apart: with effects on and music off, the first click turns both off and the next turns
  // both on.
  bool on = !sound->IsOn(SoundKind::Effects).Value();
  sound->IsOn(SoundKind::Effects).Next(on);
  sound->IsOn(SoundKind::Music).Next(on);
}

// The next language the game offers.
void NextLanguage(const ZEngine& engine) {
  auto* locale = engine.GetSystem<Zelmo::ZLocaleSystem>(false);
  // The empty check also keeps the modulo below from dividing by zero.
  if (!locale || locale->languages.empty()) return;
  const auto& langs = locale->languages;
  std::size_t i = 0;
  while (i < langs.size() && langs[i].id != locale->SelectedLang().Value()) ++i;
  // Wraps at the end of the list: with three languages, index 1 moves to 2 and index 2 moves back
  // to 0.
  locale->SelectedLang().Next(langs[(i + 1) % langs.size()].id);
}

void AddCamera(engine::World& world, Color background) {
  auto* camera = world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  // The input demo lines up world sprites with canvas captions, so a change to this size shifts
  // those sprites against the UI.
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = background;
}

void AddSparkles(engine::World& world) {
  engine::SceneObject* obj = world.CreateObject("Sparkles");
  auto* fx = obj->AddComponent<engine::ParticleEffect>();
  fx->sprite = world.GetResources().LoadSprite("sprites/showcase/sparkle");
  // With no play on awake and no burst of its own, the effect stays idle until TapBurst calls
  // Emit.
  fx->playOnAwake = false;
  fx->burstCount = 0;
  fx->lifetime = {0.6f, 1.0f};
  fx->startSpeed = {2.5f, 5.0f};
  fx->gravity = {0, -6};
  fx->startSize = {0.35f, 0.6f};
  fx->endSizeScale = 0.4f;
  fx->rotationSpeed = {-360, 360};
  // Above the ice creams (10 to 13) and the demo's coin (30), so a tap's sparkles are not hidden
  // behind them.
  fx->sortingOrder = 100;
  // Added after the effect, because TapBurst looks the effect up once in Awake and does nothing
  // without it.
  obj->AddComponent<TapBurst>();
}

// A cone with stacked scoops and a topping, built bottom-up so later parts draw on top.
void AddIceCream(engine::SceneObject& parent, Vec2 at, const char* lower, const char* upper, const char* topping) {
  engine::SceneObject* cone = parent.AddChild("IceCream");
  cone->SetLocalPosition({at.x, at.y, 0});
  // The parts are placed relative to the cone object, so the whole ice cream moves with one
  // position. The rising sorting orders, 10 to 13, decide which part overlaps which.
  AddSprite(*cone, "Cone", "sprites/showcase/cone", {0, -0.9f}, 10);
  AddSprite(*cone, "LowerScoop", std::string("sprites/showcase/") + lower, {0, 0.35f}, 11);
  AddSprite(*cone, "UpperScoop", std::string("sprites/showcase/") + upper, {0, 1.15f}, 12);
  AddSprite(*cone, "Topping", std::string("sprites/showcase/") + topping, {0, 1.85f}, 13);
}

// A pill button whose label shows a locale key's text.
engine::Button* AddButton(const ZEngine& engineObject, engine::SceneObject& canvas, std::string name,
                          std::string localeKey, Vec2 anchor, Vec2 offset, Vec2 size, const char* sound) {
  engine::Image* image = AddImage(canvas, std::move(name), "sprites/showcase/button", anchor, offset, size);
  auto* button = image->Object().AddComponent<engine::Button>();
  // The label starts blank and is filled from its key once LocaleLabels runs over the canvas. Its
  // font size follows the button height: 140 gives 56, 110 gives 44.
  engine::Text* label = AddLabel(image->Object(), "Label", "", size.y * 0.4f, kWhite);
  label->Object().AddComponent<Kuv::KuvLocaleText>()->id = std::move(localeKey);
  // Comes after the Button, which its Awake needs. A caller's own listener is added to the same
  // onClick later, so the click's pulse and sound do not depend on it.
  image->Object().AddComponent<PulseOnClick>(engineObject, sound);
  return button;
}

// Buttons with locale keys belong under this canvas, since the label search starts from the object
// that holds LocaleLabels.
engine::SceneObject* AddLocalisedCanvas(engine::World& world, const ZEngine& engineObject) {
  engine::SceneObject* canvas = AddCanvas(world, "Canvas", 0);
  canvas->AddComponent<LocaleLabels>(engineObject);
  return canvas;
}

// Title and line are plain texts with no locale key attached, so switching language leaves them as
// they are.
void AddPanel(engine::SceneObject& canvas, std::string title, std::string line) {
  engine::Image* panel = AddImage(canvas, "Panel", "sprites/showcase/panel", {1, 1}, {-470, -300}, {800, 500});
  engine::RectTransform* titleRect = AddRect(panel->Object(), "Title", {0.5f, 0.5f}, {0, 90}, {700, 120});
  AddLabel(titleRect->Object(), "Text", std::move(title), 72, kInk);
  engine::RectTransform* lineRect = AddRect(panel->Object(), "Line", {0.5f, 0.5f}, {0, -60}, {700, 160});
  AddLabel(lineRect->Object(), "Text", std::move(line), 64, Color::Hex(0xE0457B));
}

}  // namespace

void BuildShowcase(engine::World& world) {
  const ZEngine& engineObject = BootEngine(world);
  AddCamera(world, Color::Hex(0xBDE8F7));
  engine::SceneObject* stand = world.CreateObject("Stand");
  AddSprite(*stand, "Background", "sprites/showcase/background", {0, 0}, -10);
  AddIceCream(*stand, {-5.2f, -1.2f}, "scoop_chocolate", "scoop_strawberry", "topping_cherry");
  AddIceCream(*stand, {-1.8f, -1.2f}, "scoop_vanilla", "scoop_mint", "topping_sprinkles");
  AddSparkles(world);

  engine::SceneObject* canvas = AddLocalisedCanvas(world, engineObject);
  // The second text mixes Chinese characters with Latin letters and digits in a single label, so
  // it needs glyphs for both whichever language is selected.
  AddPanel(*canvas, "Ice Cream Stand", "限制时间 1m 30s");
  const Vec2 bottom{0.5f, 0}, topLeft{0, 1}, big{420, 140}, small{340, 110};
  AddButton(engineObject, *canvas, "PlayButton", "menu_play", bottom, {470, 150}, big, "pop");
  // The handler captures the engine object that the local reference names, not the local itself,
  // so it still works after this function has returned, for as long as the engine lives.
  AddButton(engineObject, *canvas, "KitchenButton", "menu_tab_kitchen", bottom, {470, 330}, big, "tap")
      ->onClick.AddListener([&engineObject] { GoTo(engineObject, kShowcaseKitchen); });
  AddButton(engineObject, *canvas, "SoundButton", "settings_sound", topLeft, {230, -300}, small, "Tap")
      ->onClick.AddListener([&engineObject] { ToggleSound(engineObject); });
  AddButton(engineObject, *canvas, "LanguageButton", "settings_language", topLeft, {600, -300}, small, "Tap")
      ->onClick.AddListener([&engineObject] { NextLanguage(engineObject); });
  AddInputDemo(world, *canvas);
}

// Boots the engine for itself like the first scene, and leaves out the panel and the input demo.
// Its one button leads back to the showcase.
void BuildShowcaseKitchen(engine::World& world) {
  const ZEngine& engineObject = BootEngine(world);
  AddCamera(world, Color::Hex(0xD6F5E3));
  engine::SceneObject* stand = world.CreateObject("Stand");
  AddSprite(*stand, "Background", "sprites/bg/game", {0, 0}, -10);
  AddIceCream(*stand, {0, -1.2f}, "scoop_mint", "scoop_chocolate", "topping_cherry");
  AddSparkles(world);
  engine::SceneObject* canvas = AddLocalisedCanvas(world, engineObject);
  AddButton(engineObject, *canvas, "BackButton", "pause_home", {0.5f, 0}, {0, 150}, {420, 140}, "tap")
      ->onClick.AddListener([&engineObject] { GoTo(engineObject, kShowcase); });
}

}  // namespace scenes
