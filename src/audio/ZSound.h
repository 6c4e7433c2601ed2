#pragma once
// One voice of the audio managers: a scene object with an audio source. The voice is playing while
// its object is active; when its clip has played its loops it resets itself, which deactivates it
// and raises OnDeactivated, so its manager can hand it out again.
#include <functional>
#include <optional>
#include <string>

#include "audio/AudioClips.h"
#include "core/Timer.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace engine {
class AudioSource;
}

namespace Zelmo::Audio {

class ZSound : public engine::Component {
 public:
  struct PlayOptions {
    int loopCount = 0;     // plays after the delay: 0 never, n > 0 n times, below 0 for ever
    float startDelay = 0;  // seconds
  };

  // A voice template: an object with an AudioSource and a ZSound.
  static engine::Prefab MakePrefab(std::string name = "ZSound");

  std::function<void()> OnDeactivated;

  bool IsPlaying() const;
  // The name of the clip set on the source, or "".
  std::string AudioName() const;
  // The source's volume; setting it also sets the volume the voice plays at.
  float Volume() const;
  void SetVolume(float volume);

  // Takes the object's audio source and deactivates.
  void InitSound();
  // Activates with the clip. Without options it plays once at once; with options it waits
  // startDelay seconds and then plays loopCount times. onStopCallback runs when it has finished.
  void PlaySound(ClipPtr clip, std::optional<PlayOptions> options = std::nullopt,
                 std::function<void()> onStopCallback = {});
  // The manager's per-frame step: the delay, then the next loop, then the reset at the end.
  void UpdateSound(float dt);
  void StopSound() { ResetSound(); }
  // Silences and forgets the clip, the loops, the delay and the callback; deactivates.
  void ResetSound();

 private:
  void StartClip();

  engine::AudioSource* _audioSource = nullptr;
  std::optional<Chrono::Timer> _timerDelay;
  float _volume = 1;
  int _loopCount = 0;
  std::function<void()> _onStop;
};

}  // namespace Zelmo::Audio
