/*
 * Forwards audio calls to the page's JavaScript audio object and keeps no playback state in C++.
 * AddClip wraps the page's clip number in a shared pointer that travels as an AudioClip's samples,
 * and Play reads it back to start a voice, whose id the other calls take. Available must have said
 * yes before AddClip is called, since that does not test for the page's object.
 */
#include "engine/web/WebAudioOutput.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include <algorithm>

#include "engine/AudioClip.h"
#include "engine/Log.h"

namespace engine {
namespace {

// A clip with no samples gives 0, which Play takes as nothing to play.
int ClipOf(const AudioClip& clip) {
  const auto* id = static_cast<const int*>(clip.Samples());
  return id ? *id : 0;
}

}  // namespace

bool WebAudioOutput::Available() {
  return EM_ASM_INT({ return Module.icecreamAudio && Module.icecreamAudio.available ? 1 : 0; }) != 0;
}

std::unique_ptr<WebAudioOutput> WebAudioOutput::Open(std::string* whyNot) {
  if (!Available()) {
    if (whyNot) *whyNot = "the browser has no Web Audio";
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<WebAudioOutput>(new WebAudioOutput());
}

std::shared_ptr<void> WebAudioOutput::AddClip(std::string_view bytes, const std::string& name) {
  // slice copies the bytes out of the WebAssembly heap, so the page may go on using them after the
  // caller has freed its buffer.
  int id = EM_ASM_INT({ return Module.icecreamAudio.addClip(HEAPU8.slice($0, $0 + $1), UTF8ToString($2)); },
                      bytes.data(), bytes.size(), name.c_str());
  // The last owner's release drops the page's clip first, while the number is still readable, then
  // frees it.
  return std::shared_ptr<void>(new int(id), [](void* clip) {
    EM_ASM({ Module.icecreamAudio.dropClip($0); }, *static_cast<int*>(clip));
    delete static_cast<int*>(clip);
  });
}

VoiceId WebAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
  int id = ClipOf(clip);
  if (id == 0) return kNoVoice;
  VoiceId voice = EM_ASM_INT({ return Module.icecreamAudio.play($0, $1, !!$2, $3); }, id,
                             std::clamp(volume, 0.0f, 1.0f), loop, clip.Length());
  if (voice == 0) {
    LogWarning("audio: every voice is busy; '" + clip.Name() + "' not played");
    return kNoVoice;
  }
  return voice;
}

void WebAudioOutput::Stop(VoiceId voice) {
  EM_ASM({ Module.icecreamAudio.stop($0); }, voice);
}

void WebAudioOutput::SetVolume(VoiceId voice, float volume) {
  EM_ASM({ Module.icecreamAudio.setVolume($0, $1); }, voice, std::clamp(volume, 0.0f, 1.0f));
}

void WebAudioOutput::SetPaused(VoiceId voice, bool paused) {
  EM_ASM({ Module.icecreamAudio.setPaused($0, !!$1); }, voice, paused);
}

bool WebAudioOutput::IsPlaying(VoiceId voice) const {
  return EM_ASM_INT({ return Module.icecreamAudio.isPlaying($0) ? 1 : 0; }, voice) != 0;
}

void WebAudioOutput::SetMuted(bool muted) {
  EM_ASM({ Module.icecreamAudio.setMuted(!!$0); }, muted);
}

}  // namespace engine
#endif
