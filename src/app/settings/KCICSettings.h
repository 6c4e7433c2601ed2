#pragma once
// A settings pop-up of the menu, in two uses: the child's settings (sliding switches for music
// and sound, the language choice through the settings system's view, the way to the parents'
// corner) and the parents' corner past the gate (the comfort settings and a reset of the game
// after a yes/no question). Each switch writes the game's sound settings at once. It drops in from
// the top and leaves through the bottom.
#include <functional>
#include <memory>

#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "tween/Interpolations.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
}  // namespace engine
namespace Zelmo::Core {
class ISceneStarter;
}
namespace Zelmo::Audio {
class SoundSettings;
}
namespace Kuv {
class ISceneAudioController;
class KuvSceneLoader;
class KuvSettings;
}  // namespace Kuv
namespace Kuv::Cook {
class KuvCookNotif;
}

namespace Kuv::Cook::IceCream {

class KCICSystem;
class KCICComfortPanel;

class KCICSettingsBtnToggle : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr float kSlide = 0.15f;

  engine::RectTransform* btnToggle = nullptr;  // designer-set: the sliding knob
  float onX = 60, offX = -60;                  // designer-set: the knob's local x

  Zelmo::Generic::ZObservable<bool>& IsEnable() { return *_isEnable; }
  // Puts the knob at its place for the state at once.
  void Init(bool defaultValue);
  // Flips IsEnable (notifying), then slides the knob.
  void Toggle();
  // Slides (or with isForce puts) the knob to the place of IsEnable; flag is not read.
  void Set(bool flag, bool isForce);
  // Takes a state decided elsewhere: notifies and slides only when it differs.
  void Follow(bool flag);
  // Starts at the setting's value; a flip to a new value writes the setting, then calls onChange.
  Zelmo::Generic::ZSubscription Drive(Zelmo::Generic::ZObservable<bool>& setting, std::function<void()> onChange);
  // Drive, and a change of the setting made elsewhere moves the switch.
  void Bind(Zelmo::Generic::ZObservable<bool>& setting, std::function<void()> onChange,
            Zelmo::Generic::ZSubscriptions& subscriptions);
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  void PlaceKnob(float x);

  std::unique_ptr<Zelmo::Generic::ZObservable<bool>> _isEnable =
      std::make_unique<Zelmo::Generic::ZObservable<bool>>(true);
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
};

class KCICSettings : public engine::Component {
 public:
  static constexpr float kMoveDuration = 0.5f;
  static constexpr float kBackdropAlpha = 0.5f;
  static constexpr engine::Vec2 kSettle{0, 200};  // the control point's offset past the place

  engine::Image* bg = nullptr;              // designer-set: the dimming backdrop
  engine::RectTransform* panel = nullptr;   // designer-set
  KCICSettingsBtnToggle* btnSfx = nullptr;  // designer-set
  KCICSettingsBtnToggle* btnBgm = nullptr;  // designer-set
  KCICComfortPanel* comfort = nullptr;      // designer-set: volumes, voice, relaxed play, speed, hand

  // Wires the switches to the sound settings and hides the pop-up above the screen.
  void Init(Zelmo::Core::ISceneStarter& sceneStarter, engine::Camera* renderCamera);
  // Bound to buttons.
  void Show();
  void Hide();
  void ResetGame();
  void ShowLanguages();
  void Save();
  bool IsAnimating() const { return _tw != nullptr; }
  Zelmo::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  engine::Vec2 PanelTopPos() const;
  engine::Vec2 PanelBottomPos() const;
  void Update(float dt) override;

 private:
  void WireToggle(KCICSettingsBtnToggle* toggle, Zelmo::Generic::ZObservable<bool>& setting);
  void Move(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float fromAlpha, float toAlpha,
            std::function<void()> onDone);
  void Place(engine::Vec2 p, float alpha);
  float HalfScreenHeight() const;
  void PlaySfx(const char* name);

  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  Zelmo::Audio::SoundSettings* _sound = nullptr;
  KCICSystem* _sys = nullptr;
  ISceneAudioController* _sfxManager = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Camera* _cam = nullptr;
  engine::Vec2 _initPos;
  KuvSceneLoader* _sceneLoader = nullptr;
  KuvCookNotif* _notif = nullptr;
  KuvSettings* _kuvSettings = nullptr;
  Zelmo::Generic::ZSubscriptions _subscriptions;
  engine::ScopedBackHandler _back;  // a back request closes the pop-up
};

}  // namespace Kuv::Cook::IceCream
