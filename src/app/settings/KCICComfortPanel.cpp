/*
 * Connects the comfort and sound settings to their controls, in both directions. A control writes
 * to its setting, and the subscriptions made in Init redraw the controls when a setting changes,
 * wherever that change came from. The sliders turn a pointer position into a level from 0 to 1 and
 * report it through OnSlide. Without the comfort system the panel hides itself and wires nothing.
 */
#include "app/settings/KCICComfortPanel.h"

#include <algorithm>
#include <utility>

#include "app/settings/KCICSettings.h"
#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICComfort.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

// --- the slider ----------------------------------------------------------------------------------

void KCICVolumeSlider::Show(float level) {
  // Only draws and never calls OnSlide, so a volume change that arrives from the settings isn't
  // sent back to them.
  _level = std::clamp(level, 0.0f, 1.0f);
  if (fill) fill->fillAmount = _level;
  // The knob is placed from the middle of the track: on a track 200 wide, level 0.75 gives x 50
  // and level 0 gives -100.
  if (knob && track) knob->SetAnchoredPosition({(_level - 0.5f) * track->Size().x, knob->AnchoredPosition().y});
}

float KCICVolumeSlider::LevelAt(engine::Vec2 screenPoint) const {
  engine::Vec2 local;
  if (!track || !engine::RectTransform::ScreenPointToLocalPointInRectangle(*track, screenPoint, local)) return _level;
  const engine::Rect rect = track->GetRect();
  // The reverse of the knob's placing: with rect.x -100 and width 200, a local x of 50 gives 150 /
  // 200 = 0.75. Points beyond the ends clamp to 0 or 1, and a track without width keeps the
  // current level instead of dividing by zero.
  return rect.w > 0 ? std::clamp((local.x - rect.x) / rect.w, 0.0f, 1.0f) : _level;
}

void KCICVolumeSlider::Slide(engine::Vec2 screenPoint) {
  Show(LevelAt(screenPoint));
  // Passes on _level, which Show has just clamped.
  if (OnSlide) OnSlide(_level);
}

// A press alone already moves the knob to the finger, without waiting for a drag.
void KCICVolumeSlider::OnPointerDown(engine::PointerEventData& e) { Slide(e.position); }
void KCICVolumeSlider::OnBeginDrag(engine::PointerEventData& e) { Slide(e.position); }
void KCICVolumeSlider::OnDrag(engine::PointerEventData& e) { Slide(e.position); }

// --- the panel -----------------------------------------------------------------------------------

void KCICComfortPanel::Init(Zelmo::Core::ZEngine& engine, std::function<void()> tap,
                            std::function<void()> saveSwitches) {
  _comfort = engine.GetSystem<KCICComfort>(false);
  Object().SetActive(_comfort != nullptr);
  if (!_comfort) return;
  _tap = std::move(tap);
  _saveSwitches = std::move(saveSwitches);
  auto tapped = [this] {
    if (_tap) _tap();
  };
  _sound = engine.GetSystem<SoundSettings>(false);
  if (_sound) WireSound(tapped);
  if (btnRelaxed) btnRelaxed->Bind(_comfort->IsRelaxed(), tapped, _subscriptions);
  if (btnMirrored) btnMirrored->Bind(_comfort->IsMirrored(), tapped, _subscriptions);
  _subscriptions += _comfort->GameSpeed().Subscribe([this](const float&) { ShowSpeed(); });
  _locale = engine.GetSystem<Zelmo::ZLocaleSystem>(false);
  _subscriptions += _comfort->ReminderMinutes().Subscribe([this](const int&) { ShowReminder(); });
  // The reminder's text is put together in code, so it has to be rebuilt when the language
  // changes.
  if (_locale) _subscriptions += _locale->SelectedLang().Subscribe([this](const std::string&) { ShowReminder(); });
  ShowSpeed();
  ShowReminder();
}

void KCICComfortPanel::NextReminder() {
  if (!_comfort) return;
  if (_tap) _tap();
  _comfort->NextReminder();
}

void KCICComfortPanel::ShowReminder() {
  if (!txtReminder) return;
  const int minutes = _comfort->ReminderMinutes().Value();
  auto text = [this](const char* key, const char* fallback) {
    return _locale ? _locale->GetText(key).value_or(fallback) : std::string(fallback);
  };
  std::string shown = minutes > 0 ? text("parents_minutes", "{0} min") : text("parents_reminder_off", "Off");
  // The number replaces the three characters of the placeholder, so 30 shows as "30 min" with the
  // fallback text. A text without a placeholder, such as "Off", stays as it is.
  if (std::size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, std::to_string(minutes));
  txtReminder->text = shown;
}

// Each slider shows its kind's volume, also after a switch turned elsewhere (this pop-up's own,
// the pause screen's).
void KCICComfortPanel::WireSound(const std::function<void()>& tapped) {
  const std::pair<KCICVolumeSlider*, SoundKind> sliders[] = {
      {sliderVoice, SoundKind::Voice}, {sliderMusic, SoundKind::Music}, {sliderEffects, SoundKind::Effects}};
  for (const auto& entry : sliders) {
    // Copied into locals because the lambdas below outlive this loop and the table; they capture
    // the values, not the entry.
    KCICVolumeSlider* slider = entry.first;
    const SoundKind kind = entry.second;
    if (!slider) continue;
    slider->OnSlide = [this, kind](float level) {
      _sound->Slide(kind, level);
      if (_saveSwitches) _saveSwitches();
    };
    _sound->FollowVolume(
        kind, [slider](float volume) { slider->Show(volume); }, _subscriptions);
    slider->Show(_sound->Volume(kind));
  }
  if (btnVoice) btnVoice->Bind(_sound->IsOn(SoundKind::Voice), tapped, _subscriptions);
}

void KCICComfortPanel::ChooseSpeed(float speed) {
  if (!_comfort) return;
  if (_tap) _tap();
  // Snapped to a supported speed before it's stored, since ShowSpeed looks for an exact match.
  _comfort->GameSpeed().Next(KCICComfort::NearestSpeed(speed));
}

void KCICComfortPanel::ShowSpeed() {
  const float chosen = _comfort->GameSpeed().Value();
  for (const KCICSpeedChoice& choice : speeds) {
    // An exact float comparison: a choice is marked only if its speed is the very value that
    // NearestSpeed gives, otherwise no button lights up.
    const bool on = choice.speed == chosen;
    if (choice.mark) choice.mark->Object().SetActive(on);
    if (choice.button) choice.button->color.a = on ? 1.0f : 0.6f;
  }
}

}  // namespace Kuv::Cook::IceCream
