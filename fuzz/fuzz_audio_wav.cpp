// The input as a sound file: read for its length (no device) and decoded for the mixer (a device
// open on SDL's dummy driver), the two ways the engine loads a clip.
#include <SDL.h>
#include <SDL_mixer.h>

#include "FuzzSupport.h"
#include "engine/AudioClipDecoder.h"

namespace {
bool OpenMixer() {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool mixerOpen = (fuzz::QuietLog(), OpenMixer());
  std::string_view bytes = fuzz::Text(data, size);
  using engine::AudioFileFormat;
  engine::DecodeAudioClip(bytes, "input", AudioFileFormat::Wav, false, "input.wav");
  engine::DecodeAudioClip(bytes, "input", AudioFileFormat::Ogg, false, "input.ogg");
  if (mixerOpen) engine::DecodeAudioClip(bytes, "input", AudioFileFormat::Wav, true, "input.wav");
  return 0;
}
