// The global audio's voice channel: lines are said clip after clip, hushed only by the screen
// that started them, silent while the voice is off, and each kind of sound at its own volume.
#include "audio/AudioTestFixture.h"
#include "audio/KTWAudioManager.h"
#include "engine/AudioSource.h"

namespace {

using Kuv::Cook::IceCream::KTWAudioManager;
using Zelmo::Audio::SoundKind;

class VoiceTest : public testing_support::AudioSystemsTest {
 protected:
  VoiceTest() {
    std::filesystem::create_directories(assetDir / "voice/en");
    testing_support::WriteWav(assetDir / "voice/en/hello.wav", 0.3f);
    testing_support::WriteWav(assetDir / "voice/en/five.wav", 0.2f);
    Boot({testing_support::GlobalAudioTemplate()});
    audio = gameEngine->GetSystem<KTWAudioManager>();
    sound->SetLevel(SoundKind::Music, 0.5f);
    sound->SetLevel(SoundKind::Effects, 0.25f);
    Run(0.5f);  // the music's fade in
  }
  std::vector<std::string> Said() const {
    std::vector<std::string> names;
    for (auto& p : output->History())
      if (p.clip != "menu") names.push_back(p.clip);
    return names;
  }

  KTWAudioManager* audio = nullptr;
};

TEST_F(VoiceTest, ALineIsSaidClipAfterClipThenTheChannelIsSilent) {
  // A line is given as paths under the voice folder, while the history holds the bare clip name,
  // "hello". Ticket 0 is kept for "nothing said", so a line that started must have another number.
  int ticket = audio->Say({"en/hello", "en/five"});
  ASSERT_NE(ticket, 0);
  EXPECT_EQ(Said(), (std::vector<std::string>{"hello"}));
  Run(0.2f);
  EXPECT_EQ(Said(), (std::vector<std::string>{"hello"})) << "the second clip waits for the first";
  // At 0.4 s "hello" (0.3 s) is over and "five" is sounding under the same ticket; by 0.7 s that
  // has ended too and Saying falls back to 0.
  Run(0.2f);
  EXPECT_EQ(Said(), (std::vector<std::string>{"hello", "five"}));
  EXPECT_EQ(audio->Saying(), ticket);
  Run(0.3f);
  EXPECT_EQ(audio->Saying(), 0);
}

TEST_F(VoiceTest, HushStopsOnlyTheLineOfItsTicket) {
  int first = audio->Say({"en/hello", "en/five"});
  // The new line does not queue behind the first but replaces it at once, so the first ticket is
  // already out of date.
  int second = audio->Say({"en/five"});
  EXPECT_NE(first, second);
  audio->Hush(first);  // a screen that went after another had spoken
  EXPECT_EQ(audio->Saying(), second);
  EXPECT_TRUE(audio->voiceAudioSource->IsPlaying());
  audio->Hush(second);
  EXPECT_EQ(audio->Saying(), 0);
  EXPECT_FALSE(audio->voiceAudioSource->IsPlaying());
  // Longer than both recordings together, so a leftover "five" of the first line would have shown
  // up as a third entry. The one "five" in the history belongs to the second line.
  Run(1);
  EXPECT_EQ(Said(), (std::vector<std::string>{"hello", "five"})) << "the first line's rest was dropped";
}

TEST_F(VoiceTest, NothingIsSaidWithTheVoiceOffOrWithoutARecording) {
  struct Case {
    bool voiceOn;
    std::vector<std::string> clips;
  };
  for (const Case& c : {Case{false, {"en/hello"}}, Case{true, {"en/unrecorded"}}, Case{true, {}}}) {
    sound->IsOn(SoundKind::Voice).Next(c.voiceOn);
    EXPECT_EQ(audio->Say(c.clips), 0);
    EXPECT_EQ(audio->Saying(), 0);
  }
  EXPECT_TRUE(Said().empty());
}

// In a browser a language's recordings arrive once first asked for: a line missing at one Say is
// said by the next one after its file came.
TEST_F(VoiceTest, ALineWhoseRecordingArrivesLaterIsSaidThen) {
  EXPECT_EQ(audio->Say({"en/late"}), 0);
  testing_support::WriteWav(assetDir / "voice/en/late.wav", 0.2f);
  EXPECT_NE(audio->Say({"en/late"}), 0);
  EXPECT_EQ(Said(), (std::vector<std::string>{"late"}));
}

TEST_F(VoiceTest, SwitchingTheVoiceOffMidLineStopsIt) {
  audio->Say({"en/hello", "en/five"});
  sound->IsOn(SoundKind::Voice).Next(false);
  EXPECT_EQ(audio->Saying(), 0);
  Run(1);
  EXPECT_EQ(Said(), (std::vector<std::string>{"hello"}));
}

TEST_F(VoiceTest, EachKindOfSoundPlaysAtItsOwnVolume) {
  EXPECT_FLOAT_EQ(audio->bgmAudioSource->Volume(), 0.5f) << "the music faded in to its level";
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 0.25f);
  sound->SetLevel(SoundKind::Voice, 0.4f);
  audio->Say({"en/hello"});
  EXPECT_FLOAT_EQ(audio->voiceAudioSource->Volume(), 0.4f);
  sound->SetLevel(SoundKind::Music, 0.8f);
  sound->SetLevel(SoundKind::Effects, 0.6f);
  EXPECT_FLOAT_EQ(audio->bgmAudioSource->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 0.6f);
  sound->IsOn(SoundKind::Effects).Next(false);
  sound->SetLevel(SoundKind::Effects, 0.7f);
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 0.0f) << "a level change does not unmute a switched-off kind";
  sound->IsOn(SoundKind::Effects).Next(true);
  EXPECT_FLOAT_EQ(audio->sfxAudioSource->Volume(), 0.7f);
}

}  // namespace
