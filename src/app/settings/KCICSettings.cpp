/*
 * Runs the sliding switches and the settings pop-up that holds them. Each switch keeps its own
 * observable state, and Bind ties it to a setting in both directions; equality checks on both
 * sides stop a change from echoing back and forth. The pop-up slides along a curve under one
 * tween, which Update advances and whose presence also blocks Show and Hide. KCICSettings::Init
 * has to come first, because it finds the systems and records the panel's resting place that the
 * slides are measured from.
 */
#include "app/settings/KCICSettings.h"

#include <algorithm>

#include "app/settings/KCICComfortPanel.h"
#include "app/widgets/KTWSceneChange.h"
#include "audio/ISceneAudioController.h"
#include "audio/SoundSettings.h"
#include "cook/KuvCookNotif.h"
#include "core/ISceneStarter.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "progress/KCICSystem.h"
#include "settings/KuvSettings.h"
#include "settings/KuvSettingsView.h"
#include "tween/ZBezierCurve.h"
#include "ui/KuvSceneLoader.h"

namespace Kuv::Cook::IceCream {

void KCICSettingsBtnToggle::Init(bool defaultValue) {
  // This replaces the observable, so a subscription made on the earlier one no longer hears the
  // switch. Subscribe after Init, as Drive does.
  _isEnable = std::make_unique<Zelmo::Generic::ZObservable<bool>>(defaultValue);
  Set(defaultValue, true);
}

Zelmo::Generic::ZSubscription KCICSettingsBtnToggle::Drive(Zelmo::Generic::ZObservable<bool>& setting,
                                                           std::function<void()> onChange) {
  Init(setting.Value());
  return IsEnable().Subscribe([&setting, onChange = std::move(onChange)](const bool& on) {
    // When the setting changed first, Follow flips the switch and lands here with equal values: no
    // second write, no tap sound, no save.
    if (on == setting.Value()) return;
    setting.Next(on);
    onChange();
  });
}

void KCICSettingsBtnToggle::Bind(Zelmo::Generic::ZObservable<bool>& setting, std::function<void()> onChange,
                                 Zelmo::Generic::ZSubscriptions& subscriptions) {
  // A tap from on to off runs through both links: the first writes off into the setting, the
  // second calls Follow(false), which finds the switch already off and stops.
  subscriptions += Drive(setting, std::move(onChange));
  subscriptions += setting.Subscribe([this](const bool& on) { Follow(on); });
}

void KCICSettingsBtnToggle::Toggle() {
  // Subscribers hear the new state before the knob starts to slide, so a driven setting is already
  // written by then.
  _isEnable->Next(!_isEnable->Value());
  Set(_isEnable->Value(), false);
}

void KCICSettingsBtnToggle::Follow(bool flag) {
  if (_isEnable->Value() != flag) Toggle();
}

void KCICSettingsBtnToggle::Set(bool /*flag*/, bool isForce) {
  const float target = _isEnable->Value() ? onX : offX;
  // A switch without a knob still changes state and notifies; only the drawing is skipped.
  if (!btnToggle) return;
  if (isForce) {
    // A slide left running would pull the knob away again at the next Update.
    _tw.reset();
    PlaceKnob(target);
    return;
  }
  // A slide cut short by another tap starts again from where the knob is.
  const float from = btnToggle->AnchoredPosition().x;
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kSlide);
  // From -60 to 60, t = 0.25 puts the knob at -30. A slide cut short at 0 covers the shorter way
  // back in the same kSlide.
  _tw->OnLerp = [this, from, target](float t) { PlaceKnob(from + (target - from) * std::clamp(t, 0.0f, 1.0f)); };
  _tw->OnDone = [this] { _tw.reset(); };
}

void KCICSettingsBtnToggle::PlaceKnob(float x) { btnToggle->SetAnchoredPosition({x, btnToggle->AnchoredPosition().y}); }

void KCICSettingsBtnToggle::OnPointerClick(engine::PointerEventData&) { Toggle(); }

void KCICSettingsBtnToggle::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void KCICSettings::Init(Zelmo::Core::ISceneStarter& sceneStarter, engine::Camera* renderCamera) {
  _cam = renderCamera;
  _sceneStarter = &sceneStarter;
  Zelmo::Core::ZEngine* engine = sceneStarter.Engine();
  if (!engine) return;
  _sound = engine->RequireSystem<Zelmo::Audio::SoundSettings>();
  _sys = engine->RequireSystem<KCICSystem>();
  _sceneLoader = engine->RequireSystem<KuvSceneLoader>();
  _kuvSettings = engine->GetSystem<KuvSettings>(false);
  _sfxManager = sceneStarter.RequireController<ISceneAudioController>();
  _notif = sceneStarter.RequireController<KuvCookNotif>();
  if (_sound) {
    WireToggle(btnBgm, _sound->IsOn(Zelmo::Audio::SoundKind::Music));
    WireToggle(btnSfx, _sound->IsOn(Zelmo::Audio::SoundKind::Effects));
  }
  // Switches changed in the language view reach the game's file at once too.
  if (_kuvSettings) {
    _subscriptions += _kuvSettings->OnChangeSfx.Add([this](bool) { Save(); });
    _subscriptions += _kuvSettings->OnChangeBgm.Add([this](bool) { Save(); });
    // The language view takes the panel's place while it shows: one panel, one close cross.
    if (_kuvSettings->view)
      _subscriptions += _kuvSettings->view->OnStartShow.Add([this](bool showing) {
        if (panel) panel->Object().SetActive(!showing);
      });
  }
  if (comfort)
    comfort->Init(
        *engine, [this] { PlaySfx("tap"); }, [this] { Save(); });
  // Must be read before Place moves the panel off the screen; both slides and the x of the two
  // outer positions depend on it.
  if (panel) _initPos = panel->AnchoredPosition();
  Place(PanelTopPos(), 0);
  Object().SetActive(false);
}

// The switch writes the setting and saves it; a change made elsewhere moves the switch.
void KCICSettings::WireToggle(KCICSettingsBtnToggle* toggle, Zelmo::Generic::ZObservable<bool>& setting) {
  if (!toggle) return;
  toggle->Bind(
      setting,
      [this] {
        PlaySfx("tap");
        Save();
      },
      _subscriptions);
}

void KCICSettings::Save() {
  if (_sys) _sys->SaveSettings();
}

void KCICSettings::Show() {
  if (IsAnimating()) return;
  PlaySfx("pop");
  Object().SetActive(true);
  // Taken while the panel slides too, so nothing under the pop-up answers.
  _back.Set(GetWorld().GetAppEvents(), [this] {
    Hide();
    return true;
  });
  // The control point lies 200 below the resting place, so the panel dips past it and rises back.
  // With the start 900 above, it is 125 above at t = 0.5 and 28 below at t = 0.8.
  Move(PanelTopPos(), _initPos - kSettle, _initPos, 0, kBackdropAlpha, {});
}

void KCICSettings::Hide() {
  if (IsAnimating()) return;
  PlaySfx("pop");
  // Here the control point lies 200 above, so the panel lifts a little before it falls.
  Move(_initPos, _initPos + kSettle, PanelBottomPos(), kBackdropAlpha, 0, [this] {
    Object().SetActive(false);
    _back.Clear();
  });
}

void KCICSettings::ResetGame() {
  // Without the question box there is no way to confirm, so nothing is reset.
  if (!_notif) return;
  _notif->ShowYesNoLocale(
      "settings_reset_confirm",
      [this] {
        // Refused while another scene change is under way: the question simply goes away.
        if (!KTWSceneChange::Restart(_sceneLoader, [this] {
              if (_sys) _sys->ResetGame();
            }))
          _notif->Hide(0.1f, 0);
      },
      [this] { _notif->Hide(0.1f, 0); });
}

void KCICSettings::ShowLanguages() {
  if (_kuvSettings) _kuvSettings->Show();
}

engine::Vec2 KCICSettings::PanelTopPos() const {
  const float half = panel ? panel->Size().y / 2 : 0;
  // With a screen 1080 high and a panel 800 high this gives 540 + 400 = 940, which leaves the
  // panel's lower edge exactly at the screen's top.
  return {_initPos.x, HalfScreenHeight() + half};
}

engine::Vec2 KCICSettings::PanelBottomPos() const {
  const float half = panel ? panel->Size().y / 2 : 0;
  return {_initPos.x, -HalfScreenHeight() - half};
}

// The panel sits at the centre of the pop-up, which covers the screen.
float KCICSettings::HalfScreenHeight() const { return engine::RectTransform::RectOf(Object()).h / 2; }

void KCICSettings::Move(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to, float fromAlpha, float toAlpha,
                        std::function<void()> onDone) {
  // Sets the first frame now; otherwise the panel would stay at its old place until the next
  // Update.
  Place(from, fromAlpha);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kMoveDuration);
  _tw->OnLerp = [=, this](float t) {
    Place(Zelmo::Tween::ZBezierCurve::Quadratic(from, control, to, t),
          fromAlpha + (toAlpha - fromAlpha) * std::clamp(t, 0.0f, 1.0f));
  };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  };
}

void KCICSettings::Place(engine::Vec2 p, float alpha) {
  if (panel) panel->SetAnchoredPosition(p);
  if (bg) bg->color.a = alpha;
}

void KCICSettings::PlaySfx(const char* name) {
  if (_sfxManager) _sfxManager->Play(name);
}

void KCICSettings::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
