// Resources::LoadAudioClip: decodes through SDL_mixer when the device is open, so a clip is ready
// to play; without a device (headless, tests, no sound card) it still reads the clip's length, so
// the silent backend can record and time what was played.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <optional>

#include "engine/AudioClip.h"
#include "engine/FileIO.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool MixerIsOpen() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

float SecondsOf(Uint32 bytes, int frequency, Uint16 format, int channels) {
  int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return frameBytes > 0 && frequency > 0 ? static_cast<float>(bytes / frameBytes) / frequency : 0.0f;
}

std::shared_ptr<AudioClip> DecodeForMixer(const fs::path& file, std::string name) {
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) {
    LogError("audio clip '" + file.string() + "' cannot be decoded: " + Mix_GetError());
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

std::optional<float> WavLength(const fs::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return std::nullopt;
  SDL_FreeWAV(buffer);
  return SecondsOf(bytes, spec.freq, spec.format, spec.channels);
}

std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// An Ogg Vorbis stream's length without decoding: the sample rate from the identification header
// and the last page's granule position (the number of samples).
std::optional<float> OggLength(const fs::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  std::size_t header = bytes->find("\x01vorbis");
  std::size_t lastPage = bytes->rfind("OggS");
  if (header == std::string::npos || lastPage == std::string::npos || header + 16 > bytes->size() ||
      lastPage + 14 > bytes->size() || (*bytes)[lastPage + 4] != 0)
    return std::nullopt;
  auto rate = LittleEndian(*bytes, header + 12, 4);
  auto samples = LittleEndian(*bytes, lastPage + 6, 8);
  if (rate == 0 || samples == ~std::uint64_t{0}) return std::nullopt;
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

std::shared_ptr<AudioClip> ReadWithoutMixer(const fs::path& file, std::string name) {
  auto length = file.extension() == ".ogg" ? OggLength(file) : WavLength(file);
  if (!length) {
    LogError("audio clip '" + file.string() + "' cannot be read");
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), *length, nullptr);
}

}  // namespace

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto file = Resolve(path, {"wav", "ogg"})) {
    std::string name = file->stem().string();
    clip = MixerIsOpen() ? DecodeForMixer(*file, std::move(name)) : ReadWithoutMixer(*file, std::move(name));
  } else {
    ReportMissing("audio clip", path);
  }
  _clips.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
