// The SDL mixer output with the dummy driver (it mixes in real time), and the fallback to silence.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine_audio/AudioFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::kNoVoice;
using testing_support::WriteWav;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The name is kept as a pointer, not copied, so it must outlive this object; string literals do.
  // The old value is copied into a string, because a later setenv may invalidate what getenv
  // returned.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      // A variable that was not set before is removed again, rather than left behind as an empty
      // string.
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

// Polls until the condition holds or a few seconds pass (the mixer runs on its own clock).
template <class F>
bool Eventually(F&& condition) {
  auto deadline = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(5ms);
  }
  // One last check after the deadline catches a condition that came true during the final sleep.
  return condition();
}

class SdlAudioOutputTest : public testing_support::AudioWorldTest {
 protected:
  // The dummy driver is already chosen by the member initialiser when this runs, and the device
  // must be open before any test loads a clip, since clips are decoded to the device's format. The
  // long file differs from the short one in rate and channel count, so loading it needs a
  // conversion.
  void SetUp() override {
    device = engine::SdlAudioOutput::Open(&whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    WriteWav(assetDir / "sfx/short.wav", 0.15f);
    WriteWav(assetDir / "sfx/long.wav", 2.0f, 22050, 2);
  }
  void TearDown() override {
    // The cache lets go of its decoded clips while the mixer is still open; only then is the
    // device closed.
    world.GetResources().ClearCache();
    device.reset();
  }
  std::string whyNot;
  ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
  std::unique_ptr<engine::SdlAudioOutput> device;
};

TEST_F(SdlAudioOutputTest, DecodesClipsForTheMixerWithTheirLength) {
  auto clip = world.GetResources().LoadAudioClip("sfx/long");
  ASSERT_NE(clip, nullptr);
  EXPECT_NE(clip->Samples(), nullptr);
  EXPECT_NEAR(clip->Length(), 2.0f, 1e-3) << "resampled to the device rate, same duration";
}

TEST_F(SdlAudioOutputTest, AVoicePlaysUntilItsClipEnds) {
  auto clip = world.GetResources().LoadAudioClip("sfx/short");
  ASSERT_NE(clip, nullptr);
  engine::VoiceId voice = device->Play(*clip, 0.5f, false);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(device->IsPlaying(voice));
  EXPECT_TRUE(Eventually([&] { return !device->IsPlaying(voice); }));
}

TEST_F(SdlAudioOutputTest, LoopsUntilStoppedAndPausedVoicesHold) {
  auto clip = world.GetResources().LoadAudioClip("sfx/short");
  engine::VoiceId voice = device->Play(*clip, 1, true);
  // 400 ms is more than twice the 150 ms clip, so a voice that did not loop would have ended by
  // now.
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(device->IsPlaying(voice));
  device->SetPaused(voice, true);
  // At this level a paused voice still counts as playing, because it keeps its channel.
  // AudioSource::IsPlaying differs: it is false during a pause.
  EXPECT_TRUE(device->IsPlaying(voice));
  device->SetPaused(voice, false);
  device->Stop(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(SdlAudioOutputTest, AnEndedVoiceNeverTouchesTheSoundThatReusedItsChannel) {
  auto shortClip = world.GetResources().LoadAudioClip("sfx/short");
  auto longClip = world.GetResources().LoadAudioClip("sfx/long");
  engine::VoiceId old = device->Play(*shortClip, 1, false);
  // The first voice has to end by itself so that its channel is free for the next sound. Its id is
  // then stale, and the Stop and SetPaused calls below must not act on whatever holds the channel
  // now.
  ASSERT_TRUE(Eventually([&] { return !device->IsPlaying(old); }));
  engine::VoiceId next = device->Play(*longClip, 1, true);
  ASSERT_NE(next, old);
  device->Stop(old);
  device->SetPaused(old, true);
  EXPECT_TRUE(device->IsPlaying(next));
  EXPECT_FALSE(device->IsPlaying(old));
}

TEST_F(SdlAudioOutputTest, ClipsWithoutSamplesAndBusyVoicesPlayNothing) {
  engine::AudioClip undecoded("silent", 1, nullptr);
  EXPECT_EQ(device->Play(undecoded, 1, false), kNoVoice);
  auto clip = world.GetResources().LoadAudioClip("sfx/long");
  // Looping voices never end by themselves, so every channel is still taken when the next Play is
  // tried. That call gets kNoVoice instead of cutting off a running voice.
  for (int i = 0; i < engine::SdlAudioOutput::kChannels; ++i) ASSERT_NE(device->Play(*clip, 0.1f, true), kNoVoice);
  EXPECT_EQ(device->Play(*clip, 0.1f, true), kNoVoice);
}

TEST_F(SdlAudioOutputTest, APlayingSourceKeepsItsClipAliveWhenEveryoneElseDropsIt) {
  auto* speaker = world.CreateObject("Speaker")->AddComponent<engine::AudioSource>();
  // The world owns the device from here on. The fixture's pointer is null afterwards, so the reset
  // in TearDown does nothing for this test.
  world.SetAudio(std::move(device));
  speaker->clip = world.GetResources().LoadAudioClip("sfx/long");
  speaker->Play();
  // With this pointer and the cache gone, only what the source holds for its running voice keeps
  // the clip alive. The 100 ms wait is far shorter than the 2 s clip, so silence could not come
  // from the clip simply ending.
  speaker->clip = nullptr;
  world.GetResources().ClearCache();  // a freed mixer chunk would halt its channel
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(speaker->IsPlaying());
}

// The disk driver writes what the mixer mixes to a file: a packed sound really reaches the
// device, at the volume asked for, and the mix never clips.
TEST(SdlAudioOutputDisk, APackedSoundReachesTheDeviceAtItsVolumeWithoutClipping) {
  testing_support::TempDir dir{"disk-audio"};
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  // The temporary path string only has to live through the constructor, because setenv copies the
  // value. Both variables must be set before the device opens.
  ScopedEnv file("SDL_DISKAUDIOFILE", (dir / "mix.raw").c_str());
  engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dir, {1280, 720}}};
  std::string whyNot;
  auto device = engine::SdlAudioOutput::Open(&whyNot);
  ASSERT_NE(device, nullptr) << whyNot;
  auto clip = world.GetResources().LoadAudioClip("audio/sfx/coins");
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(clip->Samples(), nullptr);
  // Full volume first, then half, each well apart in the stream.
  for (float volume : {1.0f, 0.5f}) {
    engine::VoiceId voice = device->Play(*clip, volume, false);
    ASSERT_TRUE(Eventually([&] { return !device->IsPlaying(voice); }));
    // This leaves about 100 ms of silence after each play, twice the 50 ms gap that the search
    // below needs to tell the plays apart.
    std::this_thread::sleep_for(100ms);
  }
  world.GetResources().ClearCache();
  // Closing the device ends the writing, so the file is complete before it is read back.
  device.reset();

  std::ifstream in(dir / "mix.raw", std::ios::binary);
  std::vector<std::int16_t> mix;
  for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), 2);) mix.push_back(s);
  constexpr std::size_t kGap = 2 * 2205;  // 50 ms of stereo silence
  // The stream holds the two plays apart by silence; find each one's peak.
  std::vector<int> peaks;
  // Starting with a full gap makes the first sound sample open a peak. With 0 here, peaks.back()
  // would be called on an empty vector.
  std::size_t silentRun = kGap;
  for (std::int16_t sample : mix) {
    // Widened to int first, so that -32768 has a valid absolute value of 32768.
    int a = std::abs(static_cast<int>(sample));
    if (a == 0) {
      ++silentRun;
      continue;
    }
    // A new sound begins only after at least 4410 zero samples in a row. Shorter runs, such as
    // zero crossings inside a sound, stay part of the same peak.
    if (silentRun >= kGap) peaks.push_back(0);
    silentRun = 0;
    peaks.back() = std::max(peaks.back(), a);
  }
  ASSERT_EQ(peaks.size(), 2u);
  EXPECT_GT(peaks[0], 10000) << "the coins sound is loud enough to hear";
  EXPECT_LT(peaks[0], 32767) << "no clipping";
  // The ratio is compared instead of the second peak itself, so the test does not depend on how
  // loud the file is: peaks of 20000 and 10000 give 0.5, and 0.42 to 0.58 passes.
  EXPECT_NEAR(static_cast<float>(peaks[1]) / static_cast<float>(peaks[0]), 0.5f, 0.08f);
}

TEST(OpenAudioOutput, FallsBackToSilenceWhenNoDeviceOpens) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  auto output = engine::OpenAudioOutput(false);
  ASSERT_NE(output, nullptr);
  EXPECT_NE(dynamic_cast<engine::NullAudioOutput*>(output.get()), nullptr);
}

TEST(OpenAudioOutput, ChoosesTheDeviceWhenItOpensAndSilenceWhenHeadless) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto windowed = engine::OpenAudioOutput(false);
  EXPECT_NE(dynamic_cast<engine::SdlAudioOutput*>(windowed.get()), nullptr);
  windowed.reset();
  auto headless = engine::OpenAudioOutput(true);
  EXPECT_NE(dynamic_cast<engine::NullAudioOutput*>(headless.get()), nullptr);
}

// A long headless run plays without end: the program's silent output keeps only what is playing,
// while its voices still end, stop and never collide.
TEST(OpenAudioOutput, TheProgramsSilentOutputKeepsNothingOfSoundsThatEnded) {
  auto output = engine::OpenAudioOutput(true);
  // Casting to a reference throws if the output is of another type, which fails the test at once.
  auto& silent = dynamic_cast<engine::NullAudioOutput&>(*output);
  engine::AudioClip pop("pop", 0.1f, nullptr);
  engine::VoiceId first = output->Play(pop, 1, false);
  engine::VoiceId loop = output->Play(pop, 1, true);
  for (int i = 0; i < 1000; ++i) {
    engine::VoiceId voice = output->Play(pop, 1, false);
    EXPECT_NE(voice, first);
    // Each step of 0.2 s outlasts the 0.1 s clip, so the voice just started ends in every round.
    // The looping voice has to survive all 1000 rounds, 200 s in total.
    output->Update(0.2f);
    EXPECT_FALSE(output->IsPlaying(voice));
  }
  EXPECT_TRUE(silent.History().empty());
  EXPECT_FALSE(output->IsPlaying(first));
  EXPECT_TRUE(output->IsPlaying(loop));
  output->Stop(loop);
  EXPECT_FALSE(output->IsPlaying(loop));
}

}  // namespace
