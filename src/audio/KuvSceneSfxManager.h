#pragma once
// The sound effects of one scene, a scene controller: plays clips by name from its folder on one
// audio source while the effects switch is on, each at the effects' volume, and can fade the
// scene's effects out.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "audio/AudioClips.h"
#include "audio/ISceneAudioController.h"
#include "engine/Component.h"
#include "tween/Interpolations.h"

namespace engine {
class AudioSource;
}
namespace Zelmo::Audio {
class SoundSettings;
}

namespace Kuv {

class KuvSceneSfxManager : public engine::Component, public ISceneAudioController {
 public:
  engine::AudioSource* audioSource = nullptr;
  std::string resourcePath;  // resource folder of the effects

  void InitSceneController(Zelmo::Core::ISceneStarter& starter) override;
  bool Play(const std::string& name) override;
  void Stop() override;

  float Volume() const;
  void SetVolume(float volume);
  // Back to the volume of the scene's start (1 when effects were on then, else 0).
  void ResetVolume();
  // Fades from the start volume to silence over duration seconds, then stops the source.
  void FadeOut(float duration, std::function<void()> onDone = {});

  void Update(float dt) override;

 private:
  Zelmo::Audio::SoundSettings* _sound = nullptr;
  std::map<std::string, Zelmo::Audio::ClipPtr> _clips;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twFade;
  float _initVolume = 1;
};

}  // namespace Kuv
