#pragma once
// Audio through SDL_mixer: each voice is one mixer channel (in a browser WebAudioOutput plays
// instead). No SDL types leak out of this header, so the app can open audio without including SDL.
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the audio device (44.1 kHz stereo, 1024-frame buffers, kChannels voices); nullptr when
  // no device can be opened, with the reason in whyNot if given.
  static std::unique_ptr<SdlAudioOutput> Open(std::string* whyNot = nullptr);
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
  ~SdlAudioOutput() override;

  // Clips decoded before the device opened have no samples and play nothing (kNoVoice).
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;

  // Silences every voice at once (the window lost focus) without touching their own volumes or
  // pauses; voices keep playing, unheard, and are heard again on unmute.
  static void SetMuted(bool muted);
  static bool Muted();

  static constexpr int kChannels = 32;

 private:
  SdlAudioOutput();
  // The channel a voice still owns, or -1 when the voice has ended and its channel was reused.
  int ChannelOf(VoiceId voice) const;

  // Bumped each time a channel starts a sound, so a stale voice never touches its successor.
  std::vector<int> _generation;
};

// The app's audio: the null output when headless or when the device does not open (the game then
// runs silent), else the SDL mixer (in a browser the page's Web Audio, WebAudioOutput). Logs which
// one it chose. The null output records what it plays only when keepHistory says so (tests).
std::unique_ptr<AudioOutput> OpenAudioOutput(bool headless, bool keepHistory = false);
// Silences the device's voices while the window is out of focus (SetMuted of the output above).
void MuteAudioOutput(bool muted);

}  // namespace engine
