#pragma once
// The ice-cream game's global audio, a system on the engine object: the one music track (faded in
// and out as the music switch changes), the effects of screens that live across scenes, and the
// voice that reads instructions aloud. Each kind plays at the volume the sound settings give it
// and follows their changes at once.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioClips.h"
#include "audio/IGlobalAudioManager.h"
#include "audio/IVoicePlayer.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"

namespace engine {
class AudioSource;
}
namespace Zelmo::Audio {
class SoundSettings;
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
  // Takes the sound settings, starts the music and follows every change of sound.
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

  // Plays the effect once over the others, when effects are on. Always false.
  bool Play(const std::string& name) override;

  // The volume the music heads for (0 while it is switched off) and the effects' volume.
  float BgmVolume() const { return _bgmVolume; }
  float SfxVolume() const { return _sfxVolume; }
  // The voice's volume; 0 while the voice switch is off.
  float VoiceVolume() const;

  // --- IVoicePlayer ---
  int Say(const std::vector<std::string>& clips) override;
  void Hush(int ticket) override;
  int Saying() const override { return _saying; }

 private:
  void StartMusic();
  void FollowSound();
  void SetSfxVolume(float volume);
  // Starts the next queued clip once the one before has ended.
  void AdvanceVoice();
  // Fades the music source in (restarting the track) or out (then stopping it).
  void FadeBgm(bool on, std::function<void()> onDone = {});

  Zelmo::Audio::SoundSettings* _sound = nullptr;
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
