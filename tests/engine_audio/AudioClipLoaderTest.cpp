// Resources::LoadAudioClip without an audio device: names, lengths, caching, bad files.
#include <fstream>

#include "engine/AudioClip.h"
#include "engine/AudioClipDecoder.h"
#include "engine/FileIO.h"
#include "engine/Resources.h"
#include "engine_audio/AudioFixture.h"
#include "support/LogCapture.h"

namespace {

using testing_support::WriteWav;

// Loads clips by a path without extension from the temporary asset folder. The captured log
// matters as much as the returned pointer, because failures have to be reported once and not on
// every call.
class AudioClipLoaderTest : public testing_support::AudioWorldTest {
 protected:
  engine::Resources& resources = world.GetResources();
};

TEST_F(AudioClipLoaderTest, ReadsNameAndLengthOfWavFiles) {
  struct Case {
    const char* file;
    float seconds;
    int rate;
    int channels;
  } cases[] = {{"sfx/tap", 0.25f, 44100, 1}, {"sfx/Tap", 0.5f, 22050, 1}, {"bgm_menu", 1.5f, 44100, 2}};
  for (const Case& c : cases) {
    WriteWav(assetDir / (std::string(c.file) + ".wav"), c.seconds, c.rate, c.channels);
    auto clip = resources.LoadAudioClip(c.file);
    ASSERT_NE(clip, nullptr) << c.file;
    // The clip's name is the last part of the path, so "sfx/tap" gives "tap".
    EXPECT_EQ(clip->Name(), std::filesystem::path(c.file).filename().string());
    EXPECT_NEAR(clip->Length(), c.seconds, 1e-3) << c.file;
    EXPECT_EQ(clip->Samples(), nullptr) << "no device, nothing decoded";
  }
}

TEST_F(AudioClipLoaderTest, CachesByPath) {
  WriteWav(assetDir / "sfx/pop.wav", 0.1f);
  auto first = resources.LoadAudioClip("sfx/pop");
  // With the file gone, a second load can only succeed from the cache.
  std::filesystem::remove(assetDir / "sfx/pop.wav");
  EXPECT_EQ(resources.LoadAudioClip("sfx/pop"), first);
}

TEST_F(AudioClipLoaderTest, MissingClipIsNullAndLoggedOnce) {
  log.ExpectError("missing audio clip resource 'sfx/nothing'");
  EXPECT_EQ(resources.LoadAudioClip("sfx/nothing"), nullptr);
  // The second call returns null again but adds no line: a failure is remembered for its path too.
  EXPECT_EQ(resources.LoadAudioClip("sfx/nothing"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].message.find("sfx/nothing"), std::string::npos);
}

TEST_F(AudioClipLoaderTest, UnreadableFilesAreNullAndLoggedOnce) {
  std::ofstream(assetDir / "sfx/broken.wav") << "RIFF but not really a wave";
  std::ofstream(assetDir / "sfx/broken2.ogg") << "not an ogg stream";
  log.ExpectError("cannot be read");
  for (const char* path : {"sfx/broken", "sfx/broken2"}) {
    // Drops the previous path's line, so that the count below covers this path alone.
    log.Clear();
    EXPECT_EQ(resources.LoadAudioClip(path), nullptr) << path;
    EXPECT_EQ(resources.LoadAudioClip(path), nullptr) << path;
    EXPECT_EQ(log.Lines().size(), 1u) << path;
  }
}

// A 52-byte WAV whose data chunk claims 4 GB: read as given, SDL would allocate all of it.
TEST_F(AudioClipLoaderTest, ChunkLengthsBeyondTheFileAreRefusedBeforeLoading) {
  log.ExpectError("");  // the error lines are what this case provokes and checks
  std::string wav;
  {
    WriteWav(assetDir / "sfx/short.wav", 4.0f / 44100);
    wav = *engine::ReadFile(assetDir / "sfx/short.wav");
  }
  // 44 header bytes plus 4 mono samples of 2 bytes. The offsets below depend on this layout: the
  // length of 'fmt ' is at 16 and that of 'data' at 40, where 8 is the true value and 9 is already
  // one too many.
  ASSERT_EQ(wav.size(), 52u);
  struct Case {
    const char* name;
    std::size_t lengthAt;  // where the chunk's length is written
    std::uint32_t length;
    const char* error;
  } cases[] = {
      {"data claims 4 GB", 40, 0xFFFFFFF0u, "the 'data' chunk claims 4294967280 bytes"},
      {"fmt runs past the end", 16, 1000, "the 'fmt ' chunk claims 1000 bytes"},
      {"data one byte too long", 40, 9, "the 'data' chunk claims 9 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bad = wav;
    // Overwrites the length lowest byte first, as WAV stores it: 1000 becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i) bad[c.lengthAt + i] = static_cast<char>(c.length >> (8 * i) & 0xff);
    log.Clear();
    // The length has to be refused whether or not samples are decoded, so each case logs its error
    // twice, which is the count checked below.
    for (bool decode : {false, true})
      EXPECT_EQ(engine::DecodeAudioClip(bad, "bad", engine::AudioFileFormat::Wav, decode, c.name), nullptr);
    EXPECT_EQ(log.Count(c.error), 2);
  }
  EXPECT_NE(resources.LoadAudioClip("sfx/short"), nullptr) << "the untouched file still loads";
}

TEST_F(AudioClipLoaderTest, WavIsPreferredOverOgg) {
  WriteWav(assetDir / "sfx/ding.wav", 0.4f);
  // This text is not an Ogg stream, so the load would fail if the loader chose this file.
  std::ofstream(assetDir / "sfx/ding.ogg") << "never read";
  auto clip = resources.LoadAudioClip("sfx/ding");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->Length(), 0.4f, 1e-3);
}

// The first and last pages of an Ogg Vorbis stream carry what the length needs: the sample rate
// in the identification header and the sample count in the last page's granule position.
TEST_F(AudioClipLoaderTest, ReadsOggLengthFromItsPages) {
  // Writes the lowest n bytes of v, lowest first, as Ogg and Vorbis store numbers: le(22050, 4)
  // gives 22 56 00 00.
  auto le = [](std::uint64_t v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(v >> (8 * i) & 0xff);
    return s;
  };
  // Builds a 27-byte page header followed by the body. The 13 zero bytes stand where serial
  // number, sequence number, checksum and segment count belong, so reading the length must not
  // depend on those. The zero version byte is added as a char, because a string literal would end
  // at it.
  auto page = [&](std::uint64_t granule, const std::string& body) {
    return std::string("OggS") + '\0' + '\2' + le(granule, 8) + std::string(13, '\0') + body;
  };
  std::string id = std::string("\x01vorbis") + le(0, 4) + '\2' + le(22050, 4) + std::string(16, '\0');
  std::ofstream(assetDir / "sfx/yummy.ogg", std::ios::binary)
      << page(0, id) << page(11025, "audio") << page(33075, "audio");
  auto clip = resources.LoadAudioClip("sfx/yummy");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "yummy");
  EXPECT_NEAR(clip->Length(), 1.5f, 1e-4);
}

}  // namespace
