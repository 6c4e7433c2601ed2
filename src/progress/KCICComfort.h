#pragma once
// The comfort settings of the ice-cream game, a system: the three volumes and the voice switch,
// relaxed play, the game speed and the mirrored layout. Kept in "comfort.json" in the persistent
// data folder through the same serializer as the game's other records (written whole, an
// unreadable file set aside), and saved at every change. The stored files of the game data system
// are left as they are: the music and sound switches stay there, and the volumes follow them
// (a switch turned off reads as volume 0; a volume taken to 0 turns its switch off).
//
// List it after KCICSystem in the engine's systems, since it follows that system's switches.
#include <string>
#include <string_view>

#include "core/IComfortSettings.h"
#include "core/ISettingsProvider.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "storage/IDataSerializer.h"

namespace Kuv::Cook::IceCream {

struct ComfortModel {
  bool voiceOn = true;
  float voiceVolume = 1;
  float musicVolume = 1;
  float effectsVolume = 1;
  bool relaxed = false;
  float gameSpeed = 1;
  bool mirrored = false;
  // The play-time reminder: minutes of play a day before a break (0: off), and today's play.
  int reminderMinutes = 0;
  float playedSeconds = 0;
  std::string playedDay;  // the day playedSeconds counts, as YYYY-MM-DD

  template <class V>
  void Fields(V& v) {
    v("voiceOn", voiceOn);
    v("voiceVolume", voiceVolume);
    v("musicVolume", musicVolume);
    v("effectsVolume", effectsVolume);
    v("relaxed", relaxed);
    v("gameSpeed", gameSpeed);
    v("mirrored", mirrored);
    v("reminderMinutes", reminderMinutes);
    v("playedSeconds", playedSeconds);
    v("playedDay", playedDay);
  }
};

class KCICComfort : public engine::Component, public IComfortSettings {
 public:
  static constexpr std::string_view Path = "comfort.json";
  static constexpr float kSpeeds[] = {1.0f, 0.75f, 0.5f};
  // Below this a level counts as off: a slider taken near its left end turns its switch off (a
  // small finger seldom lands on the very end), and a switch turned on over it brings back full.
  static constexpr float kAudibleVolume = 0.1f;
  // The reminder's choices, in the order a tap walks them (0: off).
  static constexpr int kReminderChoices[] = {0, 15, 30, 45, 60};
  // Play is written down this often, so a run ended anyhow loses little of the day's count.
  static constexpr float kPlaySaveSeconds = 10;

  static engine::Prefab MakePrefab();
  // The allowed speed nearest to speed; volumes are held within 0..1.
  static float NearestSpeed(float speed);
  static float ClampVolume(float volume);

  void InitSystem() override;
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;

  Zelmo::Generic::ZObservable<float>& VoiceVolume() override { return _voiceVolume; }
  Zelmo::Generic::ZObservable<float>& MusicVolume() override { return _musicVolume; }
  Zelmo::Generic::ZObservable<float>& EffectsVolume() override { return _effectsVolume; }
  Zelmo::Generic::ZObservable<bool>& IsVoiceOn() override { return _voiceOn; }
  Zelmo::Generic::ZObservable<bool>& IsRelaxed() override { return _relaxed; }
  Zelmo::Generic::ZObservable<float>& GameSpeed() override { return _gameSpeed; }
  Zelmo::Generic::ZObservable<bool>& IsMirrored() override { return _mirrored; }

  // Sets a volume the way its slider does: above 0 it also turns its switch on, at 0 off.
  void SlideVoice(float volume);
  void SlideMusic(float volume);
  void SlideEffects(float volume);
  // What a slider shows: the volume, or 0 while its switch is off.
  float ShownVoice() const;
  float ShownMusic() const;
  float ShownEffects() const;

  // The play-time reminder.
  Zelmo::Generic::ZObservable<int>& ReminderMinutes() { return _reminderMinutes; }
  // Moves to the next of kReminderChoices (from the last back to off).
  void NextReminder();
  // Counts seconds of play on `today` (YYYY-MM-DD); a new day starts the count again.
  void AddPlayTime(float seconds, const std::string& today);
  // The reminder is on and today's play has reached it.
  bool IsBreakDue(const std::string& today) const;
  // A grown-up lets play go on: the count starts again for another spell of the same length.
  void LiftBreak();

  const ComfortModel& Model() const { return _model; }
  void Save();

 private:
  void Bind();
  void Slide(Zelmo::Generic::ZObservable<float>& volume, Zelmo::Generic::ZObservable<bool>* on, float value);
  // A switch turned on over a mute volume brings it back to full.
  void FollowSwitch(Zelmo::Generic::ZObservable<bool>& on, Zelmo::Generic::ZObservable<float>& volume);

  ComfortModel _model;
  std::unique_ptr<Zelmo::Serialization::IDataSerializer> _serializer;
  ISettingsProvider* _settings = nullptr;
  Zelmo::Generic::ZObservable<float> _voiceVolume{1};
  Zelmo::Generic::ZObservable<float> _musicVolume{1};
  Zelmo::Generic::ZObservable<float> _effectsVolume{1};
  Zelmo::Generic::ZObservable<bool> _voiceOn{true};
  Zelmo::Generic::ZObservable<bool> _relaxed{false};
  Zelmo::Generic::ZObservable<float> _gameSpeed{1};
  Zelmo::Generic::ZObservable<bool> _mirrored{false};
  Zelmo::Generic::ZObservable<int> _reminderMinutes{0};
  float _unsavedPlay = 0;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
