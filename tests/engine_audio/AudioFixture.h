#pragma once
// A world whose asset folder is a fresh temporary directory, with helpers that write sound files,
// and the log captured.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "support/ScratchWorld.h"

namespace testing_support {

// A 16-bit PCM WAV of a quiet tone.
inline void WriteWav(const std::filesystem::path& file, float seconds, int rate = 44100, int channels = 1) {
  auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::uint32_t dataBytes = frames * channels * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(3000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
}

class AudioWorldTest : public ScratchWorldTest {
 protected:
  AudioWorldTest() : ScratchWorldTest("audio") { std::filesystem::create_directories(assetDir / "sfx"); }
};

}  // namespace testing_support
