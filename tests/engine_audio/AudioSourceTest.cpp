// AudioSource through the recording output: what was played, how loud, and when it ends.
#include <memory>

#include "engine/AudioSource.h"
#include "engine_audio/AudioFixture.h"
#include "support/SceneDriver.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::NullAudioOutput;

class AudioSourceTest : public testing_support::AudioWorldTest {
 protected:
  // SetAudio takes ownership of the output, so the raw pointer is read before the move. It stays
  // usable only as long as the world holds that output.
  AudioSourceTest() {
    auto owned = std::make_unique<NullAudioOutput>();
    output = owned.get();
    world.SetAudio(std::move(owned));
    object = world.CreateObject("Speaker");
    source = object->AddComponent<AudioSource>();
  }
  void Run(float seconds) { driver.Seconds(seconds); }
  // Voices of the recording output are numbered by play order from 1.
  engine::VoiceId VoiceOf(std::size_t playIndex) const { return static_cast<engine::VoiceId>(playIndex + 1); }

  // Both clips carry a name and a length but no samples, which is enough for the recording output.
  // The 0.3 s clip can end inside a short run, while the 8 s one outlasts the tests that use it.
  // History shows the clip's own name, so music appears there as "menu".
  std::shared_ptr<AudioClip> tap = std::make_shared<AudioClip>("tap", 0.3f, nullptr);
  std::shared_ptr<AudioClip> music = std::make_shared<AudioClip>("menu", 8.0f, nullptr);
  NullAudioOutput* output = nullptr;
  testing_support::SceneDriver driver{world, 0.1f};
  engine::SceneObject* object = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayLastsAsLongAsTheClip) {
  source->clip = tap;
  source->SetVolume(0.5f);
  source->Play();
  ASSERT_EQ(output->History().size(), 1u);
  EXPECT_EQ(output->History()[0].clip, "tap");
  EXPECT_FLOAT_EQ(output->History()[0].volume, 0.5f);
  EXPECT_FALSE(output->History()[0].loop);
  EXPECT_TRUE(source->IsPlaying());
  // 0.2 s is still inside the 0.3 s clip; the next 0.2 s brings the total to 0.4 s, past its end.
  Run(0.2f);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.2f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheMainVoice) {
  source->clip = music;
  source->Play();
  // A second Play starts a new voice and ends the first one, so the history grows to two while
  // only voice 2 still sounds.
  source->Play();
  ASSERT_EQ(output->History().size(), 2u);
  EXPECT_FALSE(output->IsPlaying(VoiceOf(0)));
  EXPECT_TRUE(output->IsPlaying(VoiceOf(1)));
}

TEST_F(AudioSourceTest, LoopPlaysUntilStopped) {
  source->clip = tap;
  source->loop = true;
  source->Play();
  // Five seconds is more than sixteen lengths of the 0.3 s clip, so only looping can keep it
  // playing.
  Run(5);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(output->History()[0].loop);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(output->IsPlaying(VoiceOf(0)));
}

TEST_F(AudioSourceTest, OneShotsLayOverTheMainVoiceAndStopWithIt) {
  source->clip = music;
  source->loop = true;
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(tap, 0.5f);
  source->PlayOneShot(tap);
  ASSERT_EQ(output->History().size(), 3u);
  // A one-shot's volume is the source's volume times its own scale: 0.8 * 0.5 = 0.4. Without a
  // scale it plays at the source's 0.8.
  EXPECT_FLOAT_EQ(output->History()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(output->History()[2].volume, 0.8f);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(output->IsPlaying(VoiceOf(i))) << i;

  source->Stop();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(output->IsPlaying(VoiceOf(i))) << i;
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoicesAlreadyPlaying) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(music, 0.5f);
  source->SetVolume(0.6f);
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(0)), 0.6f);
  // The one-shot keeps its scale of 0.5 after it has started, so the new source volume gives 0.6 *
  // 0.5 = 0.3.
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(1)), 0.3f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(0)), 0.0f);
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(1)), 0.0f);
  // Muting leaves the set volume alone, so the main voice comes back at 0.6 without another
  // SetVolume.
  source->SetMute(false);
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(0)), 0.6f);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
  source->clip = tap;
  source->Play();
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  // The pause lasts longer than the whole clip. If paused time counted, the 0.3 s clip would be
  // over and UnPause would find nothing to resume.
  Run(1);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Run(0.4f);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingOrDisablingTheSourceStopsItsVoices) {
  enum class End { DeactivateObject, DisableSource, DestroyObject, DestroySource };
  for (End end : {End::DeactivateObject, End::DisableSource, End::DestroyObject, End::DestroySource}) {
    auto* speaker = world.CreateObject("Speaker");
    auto* s = speaker->AddComponent<AudioSource>();
    s->clip = music;
    s->loop = true;
    s->Play();
    s->PlayOneShot(music);
    // The history keeps growing across the cases, so the two voices just started are its last two
    // entries: index 0 in the first case, 2 in the second.
    std::size_t first = output->History().size() - 2;
    switch (end) {
      case End::DeactivateObject:
        speaker->SetActive(false);
        break;
      case End::DisableSource:
        s->SetEnabled(false);
        break;
      case End::DestroyObject:
        speaker->Destroy();
        break;
      case End::DestroySource:
        s->Destroy();
        break;
    }
    // The voices are checked after one frame, so an ending that takes effect only during the frame
    // passes as well.
    world.Frame(0.016f);
    EXPECT_FALSE(output->IsPlaying(VoiceOf(first))) << static_cast<int>(end);
    EXPECT_FALSE(output->IsPlaying(VoiceOf(first + 1))) << static_cast<int>(end);
  }
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileDisabled) {
  source->Play();
  source->PlayOneShot(nullptr);
  source->clip = tap;
  // From here the source has a clip, so being disabled is the only thing that keeps it silent.
  source->SetEnabled(false);
  source->Play();
  source->PlayOneShot(tap);
  EXPECT_TRUE(output->History().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  auto* other = world.CreateObject("Jukebox");
  // The object is inactive while the component is added and set up. On an active object the source
  // would be enabled before its clip and playOnAwake were set.
  other->SetActive(false);
  auto* jukebox = other->AddComponent<AudioSource>();
  jukebox->clip = music;
  jukebox->playOnAwake = true;
  EXPECT_TRUE(output->History().empty());
  other->SetActive(true);
  ASSERT_EQ(output->History().size(), 1u);
  EXPECT_EQ(output->History()[0].clip, "menu");
}

}  // namespace
