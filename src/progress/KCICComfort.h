#pragma once
// The comfort settings of the ice-cream game, a system: relaxed play, the game speed, the mirrored
// layout and the play-time reminder, and the file that keeps the three volumes and the voice
// switch of the sound settings. Kept in "comfort.json" in the persistent data folder through the
// same serializer as the game's other records (written whole, an unreadable file set aside), and
// saved at every change. The music and sound switches stay in the game data system's file.
//
// List it after KCICSystem and before the audio systems: the volumes it feeds the sound settings
// apply over the switches that system fed them.
#include <functional>
#include <string>
#include <string_view>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "progress/IComfortSettings.h"
#include "storage/IDataSerializer.h"

namespace Zelmo::Audio {
class SoundSettings;
}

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
  // The reminder's choices, in the order a tap walks them (0: off).
  static constexpr int kReminderChoices[] = {0, 15, 30, 45, 60};
  // Play is written down this often, so a run ended anyhow loses little of the day's count.
  static constexpr float kPlaySaveSeconds = 10;

  static engine::Prefab MakePrefab();
  // The allowed speed nearest to speed.
  static float NearestSpeed(float speed);

  void InitSystem() override;
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;

  Zelmo::Generic::ZObservable<bool>& IsRelaxed() override { return _relaxed; }
  Zelmo::Generic::ZObservable<float>& GameSpeed() override { return _gameSpeed; }
  Zelmo::Generic::ZObservable<bool>& IsMirrored() override { return _mirrored; }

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
  // The stored volumes and voice switch go into the sound settings, whose changes are stored.
  void FeedSound(Zelmo::Audio::SoundSettings& sound);
  // A subscriber that writes the value into the model and saves.
  template <class T>
  std::function<void(const T&)> Store(T ComfortModel::*field) {
    return [this, field](const T& value) {
      _model.*field = value;
      Save();
    };
  }

  ComfortModel _model;
  std::unique_ptr<Zelmo::Serialization::IDataSerializer> _serializer;
  Zelmo::Generic::ZObservable<bool> _relaxed{false};
  Zelmo::Generic::ZObservable<float> _gameSpeed{1};
  Zelmo::Generic::ZObservable<bool> _mirrored{false};
  Zelmo::Generic::ZObservable<int> _reminderMinutes{0};
  float _unsavedPlay = 0;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
