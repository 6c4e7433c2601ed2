#include "scenes/Intro.h"

#include "app/intro/KuvIntroController.h"
#include "core/ISettingsProvider.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "scenes/Menu.h"
#include "scenes/SceneKit.h"
#include "scenes/SystemTemplates.h"
#include "ui/KTCameraFitter.h"
#include "ui/LayoutFitters.h"

namespace scenes {
namespace {

// The logo and the name take this many world units across; the view keeps at least this much
// height, so they fit 4:3, 16:9 and 19.5:9 screens alike.
constexpr float kContentWidth = 12.5f;
constexpr float kMinHalfHeight = 4.3f;

// The burst of light behind the logo turns slowly, so the picture is never quite still.
class SlowSpin : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 10;
  void Update(float dt) override { Object().SetLocalRotation(Object().LocalRotation() - kDegreesPerSecond * dt); }
};

engine::Camera* AddFittedCamera(engine::World& world) {
  engine::SceneObject* obj = world.CreateObject("Main Camera");
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::Hex(0xFFE3EE);
  auto* fitter = obj->AddComponent<Kuv::Cook::IceCream::KTCameraFitter>();
  fitter->refWidth = kContentWidth;
  fitter->minOrthoSize = kMinHalfHeight;
  fitter->Fit();  // now, so the background's own fitter reads the fitted view
  return camera;
}

engine::SpriteRenderer* AddWordMark(engine::SceneObject& parent, const char* name, const char* sprite, float y) {
  engine::SpriteRenderer* word = AddSprite(parent, name, sprite, {0, y}, 2);
  word->Object().SetActive(false);  // the controller brings it in
  return word;
}

// The jingle is an effect: muted while the player has effects switched off. The engine's systems
// wake only once the scene is built, so the switch is read from the scene's first frame on.
class MuteWhileEffectsOff : public engine::Component {
 public:
  void Start() override {
    auto* settings = FindSystem<Kuv::Cook::IceCream::ISettingsProvider>();
    if (!settings) return;
    _source = Object().GetComponent<engine::AudioSource>();
    Follow(settings->IsSfxOn().Value());
    _watch = settings->IsSfxOn().Subscribe([this](const bool& on) { Follow(on); });
  }

 private:
  void Follow(bool effectsOn) {
    if (_source) _source->SetMute(!effectsOn);
  }
  engine::AudioSource* _source = nullptr;
  Zelmo::Generic::ZScopedSubscription _watch;
};

engine::AudioSource* AddJingle(engine::SceneObject& obj) {
  auto* jingle = obj.AddComponent<engine::AudioSource>();
  jingle->clip = obj.GetWorld().GetResources().LoadAudioClip("audio/sfx/jingle");
  obj.AddComponent<MuteWhileEffectsOff>();
  return jingle;
}

}  // namespace

void BuildIntro(engine::World& world) {
  BootEngine(world);
  engine::Camera* camera = AddFittedCamera(world);
  engine::SceneObject* stage = world.CreateObject("Stage");
  engine::SpriteRenderer* background = AddSprite(*stage, "Background", "sprites/bg/intro", {0, 0}, -10);
  background->Object().AddComponent<Kuv::KuvSRFitToCamera>()->renderCamera = camera;
  AddSprite(*stage, "Rays", "sprites/intro/rays", {0, 1.75f}, 0)->Object().AddComponent<SlowSpin>();
  engine::SpriteRenderer* logo = AddSprite(*stage, "Logo", "sprites/intro/logo", {0, 1.75f}, 1);
  logo->Object().SetLocalScale({0.8f, 0.8f, 1});

  auto* intro = stage->AddComponent<Kuv::KuvIntroController>();
  intro->audioSource = AddJingle(*stage);
  intro->nextSceneIdx = kMenuBuildIndex;
  intro->logo = logo;
  intro->firstWord = AddWordMark(*stage, "WordIceCream", "sprites/intro/word_ice_cream", -1.05f);
  intro->secondWord = AddWordMark(*stage, "WordStand", "sprites/intro/word_stand", -2.85f);
}

}  // namespace scenes
