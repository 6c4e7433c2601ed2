#pragma once
// Sound files' bytes into clips: what Resources::LoadAudioClip does once it has read a file.
#include <memory>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace engine {

enum class AudioFileFormat { Wav, Ogg };

// A clip named `name` from the bytes of a WAV or Ogg Vorbis file. With decodeSamples (the mixer
// must be open) the samples are decoded for it, in a browser by the page (WebAudioOutput);
// otherwise only the length is read, for the silent backend. nullptr, logged with `source` naming
// the file, when the bytes cannot be read.
std::shared_ptr<AudioClip> DecodeAudioClip(std::string_view bytes, std::string name, AudioFileFormat format,
                                           bool decodeSamples, std::string_view source);

}  // namespace engine
