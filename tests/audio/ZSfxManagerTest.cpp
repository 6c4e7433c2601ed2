// ZSfxManager and its voices (ZSound): the pool, recycling, loops and delays, names, volume.
#include "audio/AudioTestFixture.h"
#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "core/Print.h"

namespace {

using Zelmo::Audio::ZAudioSystem;
using Zelmo::Audio::ZSfxManager;
using Zelmo::Audio::ZSound;

// Just the voice template is set; the clips come from the manager's default folder, audio/sfx,
// where the fixture wrote "tap" (0.3 s) and "pop" (0.2 s).
class SfxManagerTest : public testing_support::AudioSystemsTest {
 protected:
  SfxManagerTest() {
    Boot({{"Audio", [](engine::SceneObject& o) {
             o.AddComponent<ZAudioSystem>();
             auto* m = o.AddChild("Sfx")->AddComponent<ZSfxManager>();
             m->soundTemplate = ZSound::MakePrefab();
           }}});
    sfx = gameEngine->GetSystem<ZAudioSystem>()->GetManager<ZSfxManager>();
  }
  std::size_t PlayingCount() const { return sfx->PlayingSounds().size(); }

  ZSfxManager* sfx = nullptr;
};

TEST_F(SfxManagerTest, MakesItsVoicesAsSilentChildren) {
  ASSERT_EQ(sfx->Sounds().size(), 16u);
  for (ZSound* s : sfx->Sounds()) {
    EXPECT_EQ(s->Object().Name(), "");
    EXPECT_FALSE(s->IsPlaying());
  }
  EXPECT_FLOAT_EQ(sfx->Volume(), 1.0f);
}

TEST_F(SfxManagerTest, AVoicePlaysOnceAndFreesItself) {
  bool stopped = false;
  // Without options the sound starts at once and plays a single time. It is still busy at 0.2 s,
  // and by 0.4 s the voice has gone back to the pool and called the callback.
  sfx->PlaySound("tap", std::nullopt, [&] { stopped = true; });
  EXPECT_TRUE(sfx->IsSoundPlaying("tap"));
  EXPECT_EQ(sfx->GetPlayingSound("tap")->AudioName(), "tap");
  Run(0.2f);
  EXPECT_EQ(PlayingCount(), 1u);
  Run(0.2f);
  EXPECT_EQ(PlayingCount(), 0u);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(Played(), (std::vector<std::string>{"tap"}));
}

TEST_F(SfxManagerTest, OptionsDelayThenPlayTheLoopCount) {
  struct Case {
    int loopCount;
    // A loop count of 0 plays nothing, yet it takes a voice for the delay and still reports its
    // stop once.
    std::size_t plays;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}};
  for (const Case& c : cases) {
    std::size_t before = output->History().size();
    int stops = 0;
    sfx->PlaySound("pop", ZSound::PlayOptions{c.loopCount, 0.5f}, [&] { ++stops; });
    Run(0.4f);
    EXPECT_EQ(output->History().size(), before) << "still waiting, loop count " << c.loopCount;
    // Covers the 0.1 s left of the delay and 0.2 s for each play, with 0.2 s to spare for loops
    // that restart on a frame boundary. For three plays that is 0.9 s, 1.3 s in all against the
    // 1.1 s needed.
    Run(0.2f * c.plays + 0.3f);
    EXPECT_EQ(output->History().size() - before, c.plays) << "loop count " << c.loopCount;
    EXPECT_EQ(PlayingCount(), 0u) << "loop count " << c.loopCount;
    EXPECT_EQ(stops, 1) << "loop count " << c.loopCount;
  }
}

TEST_F(SfxManagerTest, ANegativeLoopCountPlaysUntilReset) {
  sfx->PlaySound("pop", ZSound::PlayOptions{-1, 0});
  // Enough for ten plays of 0.2 s; the check asks for nine, as each restart may wait for the next
  // frame.
  Run(2.1f);
  EXPECT_GE(output->History().size(), 9u);
  sfx->StopAudioByName("pop");
  EXPECT_EQ(PlayingCount(), 0u);
}

TEST_F(SfxManagerTest, WhenEveryVoiceIsBusyNewSoundsAreDroppedUnlessRecycled) {
  // One "pop" and fifteen "tap" fill the 16 voices, and the seventeenth request is dropped. No
  // frame runs in this test, so no voice frees itself in the meantime.
  for (int i = 0; i < 17; ++i) sfx->PlaySound(i == 0 ? "pop" : "tap");
  EXPECT_EQ(output->History().size(), 16u);
  ZSound* oldest = sfx->PlayingSounds().front();
  EXPECT_EQ(oldest->AudioName(), "pop");

  sfx->PlayRecycleSound("pop");
  EXPECT_EQ(output->History().size(), 17u);
  EXPECT_FALSE(output->IsPlaying(VoiceOf(0))) << "the oldest voice was freed first";
  // Playing sounds are kept in the order they started, so the reused voice moves from the front to
  // the back.
  EXPECT_EQ(sfx->PlayingSounds().back()->AudioName(), "pop");

  sfx->PlaySound("tap", true);  // recycles the voice playing "tap" that started first
  EXPECT_EQ(output->History().size(), 18u);
  EXPECT_FALSE(output->IsPlaying(VoiceOf(1)));
}

TEST_F(SfxManagerTest, NamedStopsAndPlays) {
  sfx->PlaySound("tap");
  sfx->PlaySound("pop");
  // "tap" is still sounding, so this starts nothing and the history stays at two.
  sfx->PlaySoundIfNotPlaying("tap");
  EXPECT_EQ(output->History().size(), 2u);

  sfx->PlayAfterStop("pop");  // a voice is free, yet the playing "pop" is reset first
  EXPECT_EQ(output->History().size(), 3u);
  EXPECT_FALSE(output->IsPlaying(VoiceOf(1)));
  // "tap" and the new "pop": resetting the old one gave its voice back.
  EXPECT_EQ(PlayingCount(), 2u);

  // With no match by name it falls back to the sound that started first, here "tap".
  sfx->StopCurrentPlaying("nothing by that name");  // the oldest goes
  EXPECT_FALSE(sfx->IsSoundPlaying("tap"));
  sfx->StopAllAudio();
  EXPECT_EQ(PlayingCount(), 0u);
}

TEST_F(SfxManagerTest, AMissingClipWarnsAndIsRememberedAsMissing) {
  log.ExpectError("missing audio clip resource 'audio/sfx/nope'");
  sfx->PlaySound("nope");
  // The second request warns again but does not go back to the file: the loader's error is logged
  // once, while the manager's warning appears for both.
  sfx->PlaySound("nope");
  sfx->PlaySound("");
  // The warning is development logging, compiled out of release builds.
  EXPECT_EQ(log.Count("sfx: nope not found"), Zelmo::kDevelopment ? 2 : 0);
  EXPECT_EQ(log.Count("audio/sfx/nope"), 1);
  EXPECT_EQ(PlayingCount(), 0u);
}

TEST_F(SfxManagerTest, VolumeReachesEveryVoice) {
  sfx->PlaySound("tap");
  // Reaches the voice already sounding, and the later ones take the same level. Volume 0 only
  // mutes: "pop" still starts and gets its entry in the history.
  sfx->SetVolume(0);
  EXPECT_FLOAT_EQ(output->Volume(VoiceOf(0)), 0.0f);
  sfx->PlaySound("pop");
  EXPECT_FLOAT_EQ(output->History().back().volume, 0.0f) << "muted voices play silently";
  sfx->SetVolume(0.5f);
  sfx->PlaySound("tap");
  EXPECT_FLOAT_EQ(output->History().back().volume, 0.5f);
}

}  // namespace
