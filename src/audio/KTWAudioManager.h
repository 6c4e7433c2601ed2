#pragma once
// The ice-cream game's global audio, a system on the engine object: the one music track (faded in
// and out as the music switch changes) and the effects of screens that live across scenes. Both
// follow the settings provider's two switches.
#include <map>
#include <memory>
#include <string>

#include "audio/AudioClips.h"
#include "audio/IGlobalAudioManager.h"
#include "core/ISettingsProvider.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"

namespace engine {
class AudioSource;
}

namespace Kuv::Cook::IceCream {

class KTWAudioManager : public engine::Component, public IGlobalAudioManager {
 public:
  std::string bgmPath;        // resource folder of the music
  std::string defaultBgm;     // the music track
  float durationFade = 0.2f;  // seconds of every music fade
  engine::AudioSource* bgmAudioSource = nullptr;
  std::string sfxPath;  // resource folder of the effects
  engine::AudioSource* sfxAudioSource = nullptr;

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

 private:
  void StartMusic();
  // Fades the music source in (restarting the track) or out (then stopping it).
  void FadeBgm(bool on, std::function<void()> onDone = {});

  ISettingsProvider* _settings = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twBgm;
  float _bgmVolume = 0;
  float _sfxVolume = 1;
  std::map<std::string, Zelmo::Audio::ClipPtr> _clips;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

}  // namespace Kuv::Cook::IceCream
