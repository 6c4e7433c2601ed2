#pragma once
// Audio in a browser: the page's Web Audio (web/audio.js) plays each voice as a buffer source, so
// SDL's audio device, a ScriptProcessorNode mixing on the page's main thread, is never opened
// there. Built for the browser only; voice ids come from the page and are never reused.
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioOutput.h"

namespace engine {

class WebAudioOutput : public AudioOutput {
 public:
  // nullptr, with the reason in whyNot if given, when the browser has no Web Audio.
  static std::unique_ptr<WebAudioOutput> Open(std::string* whyNot = nullptr);
  // Whether the page can play sound, so clips are handed to it as they load.
  static bool Available();
  // The page's clip for a sound file's bytes (it decodes them itself), as AudioClip samples.
  static std::shared_ptr<void> AddClip(std::string_view bytes, const std::string& name);

  // Clips without samples from the page play nothing (kNoVoice), as do all while every voice is busy.
  VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPaused(VoiceId voice, bool paused) override;
  bool IsPlaying(VoiceId voice) const override;

  // Silences every voice at once (the page lost focus), as SdlAudioOutput::SetMuted does.
  static void SetMuted(bool muted);

 private:
  WebAudioOutput() = default;
};

}  // namespace engine
