#include "progress/KCICComfort.h"

#include <algorithm>
#include <cmath>

#include "core/ZEngine.h"
#include "engine/SceneObject.h"
#include "storage/CrossPlatformSerializer.h"

namespace Kuv::Cook::IceCream {

engine::Prefab KCICComfort::MakePrefab() {
  return {"KCICComfort", [](engine::SceneObject& o) { o.AddComponent<KCICComfort>(); }};
}

float KCICComfort::NearestSpeed(float speed) {
  float best = kSpeeds[0];
  for (float s : kSpeeds)
    if (std::abs(s - speed) < std::abs(best - speed)) best = s;
  return best;
}

float KCICComfort::ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f; }

void KCICComfort::InitSystem() {
  _serializer = Zelmo::Serialization::CrossPlatformSerializer::Create(GetWorld());
  _model = _serializer->Load<ComfortModel>(std::string(Path)).value_or(ComfortModel{});
  // A hand-edited file may hold anything: keep within what the screens can show.
  _model.voiceVolume = ClampVolume(_model.voiceVolume);
  _model.musicVolume = ClampVolume(_model.musicVolume);
  _model.effectsVolume = ClampVolume(_model.effectsVolume);
  _model.gameSpeed = NearestSpeed(_model.gameSpeed);
  _voiceVolume = Zelmo::Generic::ZObservable<float>(_model.voiceVolume);
  _musicVolume = Zelmo::Generic::ZObservable<float>(_model.musicVolume);
  _effectsVolume = Zelmo::Generic::ZObservable<float>(_model.effectsVolume);
  _voiceOn = Zelmo::Generic::ZObservable<bool>(_model.voiceOn);
  _relaxed = Zelmo::Generic::ZObservable<bool>(_model.relaxed);
  _gameSpeed = Zelmo::Generic::ZObservable<float>(_model.gameSpeed);
  _mirrored = Zelmo::Generic::ZObservable<bool>(_model.mirrored);
  if (std::find(std::begin(kReminderChoices), std::end(kReminderChoices), _model.reminderMinutes) ==
      std::end(kReminderChoices))
    _model.reminderMinutes = 0;
  if (!std::isfinite(_model.playedSeconds) || _model.playedSeconds < 0) _model.playedSeconds = 0;
  _reminderMinutes = Zelmo::Generic::ZObservable<int>(_model.reminderMinutes);
  Bind();
  Save();
}

// Every change is stored at once: these switches are few and rarely touched.
void KCICComfort::Bind() {
  auto store = [this](auto field) {
    return [this, field](const auto& value) {
      _model.*field = value;
      Save();
    };
  };
  _subscriptions += _voiceVolume.Subscribe(store(&ComfortModel::voiceVolume));
  _subscriptions += _musicVolume.Subscribe(store(&ComfortModel::musicVolume));
  _subscriptions += _effectsVolume.Subscribe(store(&ComfortModel::effectsVolume));
  _subscriptions += _voiceOn.Subscribe(store(&ComfortModel::voiceOn));
  _subscriptions += _relaxed.Subscribe(store(&ComfortModel::relaxed));
  _subscriptions += _gameSpeed.Subscribe(store(&ComfortModel::gameSpeed));
  _subscriptions += _mirrored.Subscribe(store(&ComfortModel::mirrored));
  _subscriptions += _reminderMinutes.Subscribe(store(&ComfortModel::reminderMinutes));
  FollowSwitch(_voiceOn, _voiceVolume);
}

void KCICComfort::StartSystem(Zelmo::Core::ZEngine& gameEngine) {
  _settings = gameEngine.GetSystem<ISettingsProvider>(false);
  if (!_settings) return;
  FollowSwitch(_settings->IsBgmOn(), _musicVolume);
  FollowSwitch(_settings->IsSfxOn(), _effectsVolume);
}

void KCICComfort::FollowSwitch(Zelmo::Generic::ZObservable<bool>& on, Zelmo::Generic::ZObservable<float>& volume) {
  _subscriptions += on.Subscribe([&volume](const bool& isOn) {
    if (isOn && volume.Value() < kAudibleVolume) volume.Next(1);
  });
}

void KCICComfort::Slide(Zelmo::Generic::ZObservable<float>& volume, Zelmo::Generic::ZObservable<bool>* on,
                        float value) {
  value = ClampVolume(value);
  bool audible = value >= kAudibleVolume;
  // At 0 the switch goes off and the level before the slide is kept, for the switch to bring back.
  if (audible) volume.Next(value);
  if (on && on->Value() != audible) on->Next(audible);
}

void KCICComfort::SlideVoice(float volume) { Slide(_voiceVolume, &_voiceOn, volume); }
void KCICComfort::SlideMusic(float volume) { Slide(_musicVolume, _settings ? &_settings->IsBgmOn() : nullptr, volume); }
void KCICComfort::SlideEffects(float volume) {
  Slide(_effectsVolume, _settings ? &_settings->IsSfxOn() : nullptr, volume);
}

float KCICComfort::ShownVoice() const { return _voiceOn.Value() ? _voiceVolume.Value() : 0.0f; }
float KCICComfort::ShownMusic() const {
  return !_settings || _settings->IsBgmOn().Value() ? _musicVolume.Value() : 0.0f;
}
float KCICComfort::ShownEffects() const {
  return !_settings || _settings->IsSfxOn().Value() ? _effectsVolume.Value() : 0.0f;
}

void KCICComfort::NextReminder() {
  const auto* at = std::find(std::begin(kReminderChoices), std::end(kReminderChoices), _reminderMinutes.Value());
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

bool KCICComfort::IsBreakDue(const std::string& today) const {
  return _model.reminderMinutes > 0 && _model.playedDay == today &&
         _model.playedSeconds >= static_cast<float>(_model.reminderMinutes) * 60;
}

void KCICComfort::LiftBreak() {
  _model.playedSeconds = 0;
  _unsavedPlay = 0;
  Save();
}

void KCICComfort::Save() {
  if (_serializer) _serializer->Save(_model, std::string(Path));
}

}  // namespace Kuv::Cook::IceCream
