// The SDL mixer output with the dummy driver (it mixes in real time), and the fallback to silence.
#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/AudioClip.h"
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
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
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
  return condition();
}

class SdlAudioOutputTest : public testing_support::AudioWorldTest {
 protected:
  void SetUp() override {
    device = engine::SdlAudioOutput::Open(&whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    WriteWav(assetDir / "sfx/short.wav", 0.15f);
    WriteWav(assetDir / "sfx/long.wav", 2.0f, 22050, 2);
  }
  void TearDown() override {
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
  std::this_thread::sleep_for(400ms);
  EXPECT_TRUE(device->IsPlaying(voice));
  device->SetPaused(voice, true);
  EXPECT_TRUE(device->IsPlaying(voice));
  device->SetPaused(voice, false);
  device->Stop(voice);
  EXPECT_FALSE(device->IsPlaying(voice));
}

TEST_F(SdlAudioOutputTest, AnEndedVoiceNeverTouchesTheSoundThatReusedItsChannel) {
  auto shortClip = world.GetResources().LoadAudioClip("sfx/short");
  auto longClip = world.GetResources().LoadAudioClip("sfx/long");
  engine::VoiceId old = device->Play(*shortClip, 1, false);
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
  for (int i = 0; i < engine::SdlAudioOutput::kChannels; ++i) ASSERT_NE(device->Play(*clip, 0.1f, true), kNoVoice);
  EXPECT_EQ(device->Play(*clip, 0.1f, true), kNoVoice);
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

}  // namespace
