// Resources::LoadAudioClip: decodes through SDL_mixer when the device is open, so a clip is ready
// to play (in a browser the page decodes it instead); without a device (headless, tests, no sound
// card) it still reads the clip's length, so the silent backend can record and time what was played.
#include <SDL.h>
#if !defined(__EMSCRIPTEN__)
#include <SDL_mixer.h>
#endif

#include <cstdint>
#include <optional>

#include "engine/AudioClipDecoder.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/web/WebAudioOutput.h"

namespace engine {
namespace {

#if defined(__EMSCRIPTEN__)
bool DeviceIsOpen() { return WebAudioOutput::Available(); }
#else
bool DeviceIsOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}
#endif

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return frameBytes > 0 && frequency > 0 ? static_cast<float>(bytes / frameBytes) / frequency : 0.0f;
}

std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Why a WAV file's chunks cannot be trusted, or "" when each one lies within the file. SDL takes
// the lengths as given and allocates them before reading, so a 52-byte file could ask for 4 GB.
std::string WavChunkProblem(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return "not a RIFF WAVE file";
  for (std::size_t at = 12; at < bytes.size();) {
    if (bytes.size() - at < 8) return "a chunk header is cut off";
    std::uint64_t length = LittleEndian(bytes, at + 4, 4);
    at += 8;
    if (length > bytes.size() - at)
      return "the '" + std::string(bytes.substr(at - 8, 4)) + "' chunk claims " + std::to_string(length) +
             " bytes, more than the file holds";
    at += length + (length & 1);  // chunks are padded to an even length
  }
  return "";
}

SDL_RWops* ReadFrom(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

#if !defined(__EMSCRIPTEN__)
std::shared_ptr<AudioClip> DecodeForMixer(std::string_view bytes, std::string name, std::string_view source) {
  Mix_Chunk* chunk = Mix_LoadWAV_RW(ReadFrom(bytes), 1);
  if (!chunk) {
    LogError("audio clip '" + std::string(source) + "' cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  float length = SecondsOf(chunk->alen, frequency, format, channels);
  return std::make_shared<AudioClip>(std::move(name), length, std::shared_ptr<void>(chunk, [](void* c) {
                                       Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                                     }));
}
#endif

std::optional<float> WavLength(std::string_view bytes) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(ReadFrom(bytes), 1, &spec, &buffer, &length)) return std::nullopt;
  SDL_FreeWAV(buffer);
  return SecondsOf(length, spec.freq, spec.format, spec.channels);
}

// An Ogg Vorbis stream's length without decoding: the sample rate from the identification header
// and the last page's granule position (the number of samples).
std::optional<float> OggLength(std::string_view bytes) {
  std::size_t header = bytes.find("\x01vorbis");
  std::size_t lastPage = bytes.rfind("OggS");
  if (header == std::string::npos || lastPage == std::string::npos || header + 16 > bytes.size() ||
      lastPage + 14 > bytes.size() || bytes[lastPage + 4] != 0)
    return std::nullopt;
  auto rate = LittleEndian(bytes, header + 12, 4);
  auto samples = LittleEndian(bytes, lastPage + 6, 8);
  if (rate == 0 || samples == ~std::uint64_t{0}) return std::nullopt;
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

std::shared_ptr<AudioClip> DecodeAudioClip(std::string_view bytes, std::string name, AudioFileFormat format,
                                           bool decodeSamples, std::string_view source) {
  if (format == AudioFileFormat::Wav) {
    if (std::string problem = WavChunkProblem(bytes); !problem.empty()) {
      LogError("audio clip '" + std::string(source) + "' cannot be read: " + problem);
      return nullptr;
    }
  }
#if !defined(__EMSCRIPTEN__)
  if (decodeSamples) return DecodeForMixer(bytes, std::move(name), source);
#endif
  auto length = format == AudioFileFormat::Ogg ? OggLength(bytes) : WavLength(bytes);
  if (!length) {
    LogError("audio clip '" + std::string(source) + "' cannot be read");
    return nullptr;
  }
  std::shared_ptr<void> samples;
#if defined(__EMSCRIPTEN__)
  if (decodeSamples) samples = WebAudioOutput::AddClip(bytes, name);
#endif
  return std::make_shared<AudioClip>(std::move(name), *length, std::move(samples));
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto file = Resolve(path, {"wav", "ogg"})) {
    auto format = file->extension() == ".ogg" ? AudioFileFormat::Ogg : AudioFileFormat::Wav;
    if (auto bytes = ReadFile(*file))
      clip = DecodeAudioClip(*bytes, file->stem().string(), format, DeviceIsOpen(), file->string());
    else
      LogError("audio clip '" + file->string() + "' cannot be read");
  } else {
    ReportMissing("audio clip", path);
  }
  _clips.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
