/*
 * Keeps the player's comfort choices, sound levels and daily play time in one stored model.
 * InitSystem loads and corrects that model, builds the observables from it and subscribes to them,
 * so it has to run before StartSystem, which hands the stored sound values to the sound settings
 * if that system exists. From then on a change to an observable goes back into the model through
 * its subscription, while play time is added directly and written in batches.
 */
#include "progress/KCICComfort.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/SceneObject.h"
#include "storage/CrossPlatformSerializer.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

engine::Prefab KCICComfort::MakePrefab() {
  return {"KCICComfort", [](engine::SceneObject& o) { o.AddComponent<KCICComfort>(); }};
}

// A tie keeps the earlier entry, and NaN gives the first one because comparisons with it are
// false. With 1, 0.75 and 0.5 to choose from, 0.9 becomes 1 (0.1 away against 0.15).
float KCICComfort::NearestSpeed(float speed) {
  float best = kSpeeds[0];
  for (float s : kSpeeds)
    if (std::abs(s - speed) < std::abs(best - speed)) best = s;
  return best;
}

void KCICComfort::InitSystem() {
  _serializer = Zelmo::Serialization::CrossPlatformSerializer::Create(GetWorld());
  _model = _serializer->Load<ComfortModel>(std::string(Path)).value_or(ComfortModel{});
  // A hand-edited file may hold anything: keep within what the screens can show.
  _model.voiceVolume = SoundSettings::ClampLevel(_model.voiceVolume);
  _model.musicVolume = SoundSettings::ClampLevel(_model.musicVolume);
  _model.effectsVolume = SoundSettings::ClampLevel(_model.effectsVolume);
  _model.gameSpeed = NearestSpeed(_model.gameSpeed);
  _relaxed = Zelmo::Generic::ZObservable<bool>(_model.relaxed);
  _gameSpeed = Zelmo::Generic::ZObservable<float>(_model.gameSpeed);
  _mirrored = Zelmo::Generic::ZObservable<bool>(_model.mirrored);
  if (std::find(std::begin(kReminderChoices), std::end(kReminderChoices), _model.reminderMinutes) ==
      std::end(kReminderChoices))
    _model.reminderMinutes = 0;
  // NaN needs the isfinite test: it is not below 0, and adding seconds to it would stay NaN, so no
  // break would ever fall due.
  if (!std::isfinite(_model.playedSeconds) || _model.playedSeconds < 0) _model.playedSeconds = 0;
  _reminderMinutes = Zelmo::Generic::ZObservable<int>(_model.reminderMinutes);
  // Bound only once the observables hold their corrected values, so the subscriptions attach to
  // the final objects.
  Bind();
  Save();
}

// Every change is stored at once: these switches are few and rarely touched.
void KCICComfort::Bind() {
  _subscriptions += _relaxed.Subscribe(Store(&ComfortModel::relaxed));
  _subscriptions += _gameSpeed.Subscribe(Store(&ComfortModel::gameSpeed));
  _subscriptions += _mirrored.Subscribe(Store(&ComfortModel::mirrored));
  _subscriptions += _reminderMinutes.Subscribe(Store(&ComfortModel::reminderMinutes));
}

void KCICComfort::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  if (auto* sound = gameEngine.GetSystem<SoundSettings>(false)) FeedSound(*sound);
}

void KCICComfort::FeedSound(SoundSettings& sound) {
  // The switch first: turned on over a low stored level it would bring the level back to full.
  sound.IsOn(SoundKind::Voice).Next(_model.voiceOn);
  sound.SetLevel(SoundKind::Voice, _model.voiceVolume);
  sound.SetLevel(SoundKind::Music, _model.musicVolume);
  sound.SetLevel(SoundKind::Effects, _model.effectsVolume);
  // Subscribed after the stored values are applied; otherwise a level raised by the switch could
  // overwrite the stored one before it is read.
  _subscriptions += sound.IsOn(SoundKind::Voice).Subscribe(Store(&ComfortModel::voiceOn));
  _subscriptions += sound.Level(SoundKind::Voice).Subscribe(Store(&ComfortModel::voiceVolume));
  _subscriptions += sound.Level(SoundKind::Music).Subscribe(Store(&ComfortModel::musicVolume));
  _subscriptions += sound.Level(SoundKind::Effects).Subscribe(Store(&ComfortModel::effectsVolume));
}

void KCICComfort::NextReminder() {
  const auto* at = std::find(std::begin(kReminderChoices), std::end(kReminderChoices), _reminderMinutes.Value());
  // A value outside the choices restarts at the first, as does stepping past the last.
  const auto* next =
      at == std::end(kReminderChoices) || at + 1 == std::end(kReminderChoices) ? std::begin(kReminderChoices) : at + 1;
  _reminderMinutes.Next(*next);
}

void KCICComfort::AddPlayTime(float seconds, const std::string& today) {
  if (_model.playedDay != today) {
    _model.playedDay = today;
    _model.playedSeconds = 0;
    _unsavedPlay = kPlaySaveSeconds;  // the new day is written at once
  }
  _model.playedSeconds += seconds;
  _unsavedPlay += seconds;
  if (_unsavedPlay < kPlaySaveSeconds) return;
  _unsavedPlay = 0;
  Save();
}

// Zero minutes means no reminder, and time counted for another day is ignored. A setting of 30
// falls due at 1800 seconds.
bool KCICComfort::IsBreakDue(const std::string& today) const {
  return _model.reminderMinutes > 0 && _model.playedDay == today &&
         _model.playedSeconds >= static_cast<float>(_model.reminderMinutes) * 60;
}

// The day is kept, so counting resumes from zero and the reminder returns after another full
// interval.
void KCICComfort::LiftBreak() {
  _model.playedSeconds = 0;
  _unsavedPlay = 0;
  Save();
}

void KCICComfort::Save() {
  if (_serializer) _serializer->Save(_model, std::string(Path));
}

}  // namespace Kuv::Cook::IceCream
