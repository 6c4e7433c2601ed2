#pragma once
// The ice-cream game's global audio, a system on the engine object: the one music track (faded in
// and out as the music switch changes), the effects of screens that live across scenes, and the
// voice that reads instructions aloud. Music and effects follow the settings provider's two
// switches; with comfort settings present, each kind also plays at its own volume.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClips.h"
#include "audio/IGlobalAudioManager.h"
#include "audio/IVoicePlayer.h"
#include "core/IComfortSettings.h"
#include "core/ISettingsProvider.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"

namespace engine {
class AudioSource;
}

namespace Kuv::Cook::IceCream {

class KTWAudioManager : public engine::Component, public IGlobalAudioManager, public IVoicePlayer {
 public:
  std::string bgmPath;        // resource folder of the music
  std::string defaultBgm;     // the music track
  float durationFade = 0.2f;  // seconds of every music fade
  engine::AudioSource* bgmAudioSource = nullptr;
  std::string sfxPath;  // resource folder of the effects
  engine::AudioSource* sfxAudioSource = nullptr;
  std::string voicePath;  // resource folder of the spoken clips
  engine::AudioSource* voiceAudioSource = nullptr;

  void InitSystem() override {}
  // Takes the settings provider, starts the music and follows the two switches.
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  // Plays the effect once over the others, when effects are on. Always false.
  bool Play(const std::string& name) override;

  float BgmVolume() const { return _bgmVolume; }
  // Fades the music in when above 0, out otherwise.
  void SetBgmVolume(float volume);
  float SfxVolume() const { return _sfxVolume; }
  void SetSfxVolume(float volume);
  // The voice's level; 0 while the voice switch is off.
  float VoiceVolume() const;

  // --- IVoicePlayer ---
  int Say(const std::vector<std::string>& clips) override;
  void Hush(int ticket) override;
  int Saying() const override { return _saying; }

 private:
  void StartMusic();
  // The music's and the effects' levels while their switches are on (1 without comfort settings).
  float MusicLevel() const;
  float EffectsLevel() const;
  void FollowComfort();
  // Starts the next queued clip once the one before has ended.
  void AdvanceVoice();
  // Fades the music source in (restarting the track) or out (then stopping it).
  void FadeBgm(bool on, std::function<void()> onDone = {});

  ISettingsProvider* _settings = nullptr;
  IComfortSettings* _comfort = nullptr;
  std::deque<Zelmo::Audio::ClipPtr> _voiceQueue;
  int _saying = 0;
  int _lastTicket = 0;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twBgm;
  float _bgmVolume = 0;
  float _sfxVolume = 1;
  std::map<std::string, Zelmo::Audio::ClipPtr> _clips;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
