// KTWAudioManager: the music fades with the music switch; global effects follow the effects switch.
#include "audio/AudioTestFixture.h"
#include "audio/KTWAudioManager.h"
#include "engine/AudioSource.h"

namespace {

using Kuv::Cook::IceCream::KTWAudioManager;
using Zelmo::Audio::SoundKind;

// Boots an engine with the global audio manager over generated clips and flips the sound switches
// to see how music and effects respond. Start must come first in each test, as it sets `audio`.
// Two views are compared: the output's history tells which clips were started, while the music
// source's volume and playing state show how far a fade has got. Run advances time between a
// switch and its checks.
class GlobalAudioTest : public testing_support::AudioSystemsTest {
 protected:
  void Start(bool bgmOn, bool sfxOn = true) {
    Boot({{"Audio",
           [](engine::SceneObject& o) {
             auto* m = o.AddComponent<KTWAudioManager>();
             m->bgmPath = "audio/bgm";
             m->defaultBgm = "menu";
             m->sfxPath = "audio/sfx";
             m->bgmAudioSource = o.AddChild("Bgm")->AddComponent<engine::AudioSource>();
             m->sfxAudioSource = o.AddChild("Sfx")->AddComponent<engine::AudioSource>();
           }}},
         bgmOn, sfxOn);
    audio = gameEngine->GetSystem<KTWAudioManager>();
  }
  float MusicVolume() const { return audio->bgmAudioSource->Volume(); }
  bool MusicPlaying() const { return audio->bgmAudioSource->IsPlaying(); }

  KTWAudioManager* audio = nullptr;
};

TEST_F(GlobalAudioTest, MusicStartsLoopingAndFadesInFromSilence) {
  Start(true);
  ASSERT_EQ(Played(), (std::vector<std::string>{"menu"}));
  EXPECT_TRUE(output->History()[0].loop);
  EXPECT_FLOAT_EQ(output->History()[0].volume, 0.0f) << "the fade starts from silence";
  Run(0.1f);
  // Half volume after 0.1 s fits an even fade of about 0.2 s. A 0.02 s step then moves it by about
  // 0.1, so the tolerance is less than one step.
  EXPECT_NEAR(MusicVolume(), 0.5f, 0.06f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
  Run(3);
  EXPECT_TRUE(MusicPlaying()) << "the 1 s track loops";
}

TEST_F(GlobalAudioTest, MusicOffAtTheStartStaysSilentUntilSwitchedOn) {
  Start(false);
  Run(0.5f);
  EXPECT_TRUE(output->History().empty());
  sound->IsOn(SoundKind::Music).Next(true);
  Run(0.3f);
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu"}));
  EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(GlobalAudioTest, SwitchingMusicOffFadesOutThenStops) {
  Start(true);
  Run(0.5f);
  sound->IsOn(SoundKind::Music).Next(false);
  // BgmVolume drops to 0 at once, while the source's own volume, read below, is still on its way
  // down.
  EXPECT_FLOAT_EQ(audio->BgmVolume(), 0.0f);
  Run(0.1f);
  EXPECT_NEAR(MusicVolume(), 0.5f, 0.06f);
  EXPECT_TRUE(MusicPlaying());
  Run(0.2f);
  EXPECT_FALSE(MusicPlaying());
}

TEST_F(GlobalAudioTest, SwitchingOnDuringAFadeOutRestartsFromSilence) {
  Start(true);
  Run(0.5f);
  sound->IsOn(SoundKind::Music).Next(false);
  Run(0.1f);
  sound->IsOn(SoundKind::Music).Next(true);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
  // Long enough to outlast the rest of the interrupted fade-out, which would have stopped the
  // music by now.
  Run(0.3f);
  EXPECT_TRUE(MusicPlaying()) << "the old fade-out no longer stops the music";
  EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "menu"}));
}

TEST_F(GlobalAudioTest, SwitchingOnWhileOnRestartsTheTrack) {
  Start(true);
  Run(0.5f);
  sound->IsOn(SoundKind::Music).Next(true);
  EXPECT_EQ(Played(), (std::vector<std::string>{"menu", "menu"}));
  // The first voice has ended, so the restarted track does not sound over itself.
  EXPECT_FALSE(output->IsPlaying(VoiceOf(0)));
  EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
}

TEST_F(GlobalAudioTest, EffectsPlayOverEachOtherWhileTheSwitchIsOn) {
  // Music is off so that the history holds effects alone.
  Start(false);
  log.ExpectError("audio/sfx/coins_missing");
  EXPECT_FALSE(audio->Play("coins_missing"));
  EXPECT_FALSE(audio->Play("tap")) << "Play answers false even when it plays";
  audio->Play("pop");
  audio->Play("");
  EXPECT_EQ(Played(), (std::vector<std::string>{"tap", "pop"}));

  sound->IsOn(SoundKind::Effects).Next(false);
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 0.0f);
  audio->Play("tap");
  // Still two: with the switch off, Play starts no voice at all instead of a silent one.
  EXPECT_EQ(output->History().size(), 2u);
  sound->IsOn(SoundKind::Effects).Next(true);
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 1.0f);
}

}  // namespace
