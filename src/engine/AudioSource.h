#pragma once
// Plays clips from a scene object through the world's audio output. One main voice (Play, Stop,
// Pause) plus any number of one-shots laid over it (PlayOneShot). Disabling or destroying the
// source stops all of its voices.
#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioOutput.h"
#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;  // what Play plays
  bool loop = false;                // Play loops the clip until stopped
  bool playOnAwake = false;         // Play each time the source becomes enabled
  float pitch = 1;                  // kept for designers; playback ignores it

  // 0..1; applies at once to the voices playing.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  // A muted source plays at volume 0 (its voices keep running).
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // Restarts the main voice with clip. Nothing plays without a clip or while disabled.
  void Play();
  // Plays a clip once over whatever else the source is playing, at Volume() × volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
  // Stops the main voice and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // The main voice is sounding (not paused, not ended).
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Each voice keeps its clip alive: a clip dropped from the resource cache mid-play would stop.
  struct OneShot {
    VoiceId voice;
    float scale;
    std::shared_ptr<AudioClip> clip;
  };
  AudioOutput& Output() const;
  float Effective(float scale = 1) const { return _mute ? 0.0f : _volume * scale; }
  void ApplyVolume();
  void SetPausedAll(bool paused);
  void ForgetEndedOneShots();
  // Calls visit(voice, volumeScale) for the main voice (scale 1) and every one-shot.
  template <class F>
  void EachVoice(F&& visit) const {
    if (_voice != kNoVoice) visit(_voice, 1.0f);
    for (const OneShot& shot : _oneShots) visit(shot.voice, shot.scale);
  }

  float _volume = 1;
  bool _mute = false;
  bool _paused = false;
  VoiceId _voice = kNoVoice;
  std::shared_ptr<AudioClip> _voiceClip;
  std::vector<OneShot> _oneShots;
};

}  // namespace engine
