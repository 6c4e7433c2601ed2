#pragma once
// Where sounds go: an SDL_mixer device in a window, or the silent recording backend (headless, no
// device, tests). Voices are handles of playing sounds.
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using VoiceId = int;
inline constexpr VoiceId kNoVoice = -1;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip; returns its voice, or kNoVoice when it could not play.
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Called once per frame; backends that track voices by time advance here.
  virtual void Update(float /*realDt*/) {}
};

// Plays nothing and records what was asked, so tests can check which sounds a scene played.
class NullAudioOutput : public AudioOutput {
 public:
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}
  bool IsPlaying(VoiceId voice) const override;
  const std::vector<Played>& History() const { return _history; }

 private:
  std::vector<Played> _history;
  std::vector<VoiceId> _looping;
};

}  // namespace engine
