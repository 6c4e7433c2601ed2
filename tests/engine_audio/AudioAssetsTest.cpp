// Every packed sound parses as 16-bit 44.1 kHz PCM, has samples and stays below full scale; the
// music loops join without a click; and the sounds the game plays by name exist.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kAudio = fs::path(ICECREAM_SOURCE_ASSETS) / "audio";

struct Pcm {
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;  // interleaved
};

bool Load(const fs::path& file, Pcm& pcm) {
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &pcm.spec, &buffer, &bytes)) return false;
  auto* first = reinterpret_cast<const std::int16_t*>(buffer);
  pcm.samples.assign(first, first + bytes / 2);
  SDL_FreeWAV(buffer);
  return true;
}

std::vector<fs::path> WavFiles() {
  std::vector<fs::path> files;
  for (auto& entry : fs::recursive_directory_iterator(kAudio))
    if (entry.path().extension() == ".wav") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(AudioAssets, EveryWavParsesHasSamplesAndLeavesHeadroom) {
  auto files = WavFiles();
  ASSERT_FALSE(files.empty());
  constexpr int kMinus1dBFS = 29204;  // 32767 × 10^(-1/20)
  for (const fs::path& file : files) {
    Pcm pcm;
    ASSERT_TRUE(Load(file, pcm)) << file << ": " << SDL_GetError();
    EXPECT_EQ(pcm.spec.freq, 44100) << file;
    EXPECT_EQ(pcm.spec.format, AUDIO_S16LSB) << file;
    EXPECT_EQ(pcm.spec.channels, file.parent_path().filename() == "sfx" ? 1 : 2) << file;
    ASSERT_FALSE(pcm.samples.empty()) << file;
    int peak = 0;
    for (std::int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 0) << file << " is silent";
    EXPECT_LE(peak, kMinus1dBFS) << file << " peaks above -1 dBFS";
  }
}

// A click is a jump: from the last sample round to the first, no channel may move further than
// the music itself ever moves from one sample to the next.
TEST(AudioAssets, MusicLoopsJoinWithoutAClick) {
  for (const fs::path& file : WavFiles()) {
    if (file.parent_path().filename() != "bgm") continue;
    Pcm pcm;
    ASSERT_TRUE(Load(file, pcm)) << file;
    const int channels = pcm.spec.channels;
    const std::size_t frames = pcm.samples.size() / channels;
    for (int c = 0; c < channels; ++c) {
      auto at = [&](std::size_t frame) { return static_cast<int>(pcm.samples[frame * channels + c]); };
      int largestStep = 0;
      for (std::size_t f = 1; f < frames; ++f) largestStep = std::max(largestStep, std::abs(at(f) - at(f - 1)));
      EXPECT_LE(std::abs(at(0) - at(frames - 1)), largestStep / 4) << file << " channel " << c;
    }
  }
}

TEST(AudioAssets, TheSoundsTheGamePlaysByNameExist) {
  for (const char* name : {"tap", "tap_menu", "bomb", "pop", "coins", "ready", "go", "ding_ding", "wow", "lose", "sigh",
                           "angry", "correct", "levelup", "head_shake"})
    EXPECT_TRUE(fs::is_regular_file(kAudio / "sfx" / (std::string(name) + ".wav"))) << name;
  for (const char* name : {"menu", "game"})
    EXPECT_TRUE(fs::is_regular_file(kAudio / "bgm" / (std::string(name) + ".wav"))) << name;
}

// "tap" and "Tap" are two sounds ("Tap" lives in tap_menu.wav): two files with different contents.
TEST(AudioAssets, TapAndCapitalTapAreDifferentSounds) {
  auto read = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_NE(read(kAudio / "sfx/tap.wav"), read(kAudio / "sfx/tap_menu.wav"));
}

// Case-insensitive file systems (macOS, Windows, phones) would keep only one of two such files.
TEST(Assets, NoTwoFilesDifferOnlyInCase) {
  std::map<std::string, std::string> byLowerCase;
  for (const auto& entry : fs::recursive_directory_iterator(ICECREAM_SOURCE_ASSETS)) {
    std::string path = entry.path().string(), lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto [it, added] = byLowerCase.emplace(lower, path);
    EXPECT_TRUE(added) << path << " and " << it->second;
  }
}

}  // namespace
