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
  // Starts the clip at volume 0..1, once or looping for ever; returns its voice, or kNoVoice when
  // it could not play. A voice that ended is forgotten: later calls with it do nothing.
  virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // True from Play until the voice ends or is stopped; a paused voice still counts.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Called once per frame with the unscaled frame time; backends that track voices by time
  // advance here.
  virtual void Update(float /*realDt*/) {}
};

// Plays nothing; a voice lasts as long as its clip (advanced by Update, not while paused), loops
// until stopped. With keepHistory it also records every play, so tests can check which sounds a
// scene played; the program's silent output keeps none, since a long run plays without end.
class NullAudioOutput : public AudioOutput {
 public:
  explicit NullAudioOutput(bool keepHistory = true) : _keepHistory(keepHistory) {}
  struct Played {
    std::string clip;
    float volume;
    bool loop;
  };
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;
  void Update(float realDt) override;
  const std::vector<Played>& History() const { return _history; }
  // The voice's current volume (0 once it has ended).
  float Volume(VoiceId voice) const;

 private:
  struct Voice {
    VoiceId id;
    float remaining;  // seconds left; ignored when looping
    bool loop;
    bool paused = false;
    float volume;
  };
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;

  bool _keepHistory;
  std::vector<Played> _history;
  std::vector<Voice> _voices;
  VoiceId _lastVoice = 0;
};

}  // namespace engine
