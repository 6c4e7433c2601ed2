// The sound settings: the one rule from switch and level to the volume each kind plays at, the
// slider and the switch moving together, and the global audio's three sources following the rule.
#include <functional>

#include "audio/AudioTestFixture.h"
#include "audio/KTWAudioManager.h"
#include "audio/SoundSettings.h"
#include "engine/AudioSource.h"
#include "engine_audio/AudioFixture.h"

namespace {

using Kuv::Cook::IceCream::KTWAudioManager;
using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

const char* NameOf(SoundKind kind) {
  switch (kind) {
    case SoundKind::Music:
      return "music";
    case SoundKind::Effects:
      return "effects";
    case SoundKind::Voice:
      return "voice";
  }
  return "?";
}

struct VolumeCase {
  bool on;
  float level;
  float volume;
};
// The level 0.05 is below what a switch turned on brings back; it still plays while on.
constexpr VolumeCase kVolumeCases[] = {
    {true, 1, 1},  {true, 0.4f, 0.4f}, {true, 0.05f, 0.05f}, {true, 0, 0},
    {false, 1, 0}, {false, 0.4f, 0},   {false, 0, 0},
};

class SoundSettingsTest : public testing_support::AudioWorldTest {
 protected:
  SoundSettings& sound = *world.CreateObject("Sound")->AddComponent<SoundSettings>();
};

// Each case is reached from the other state of the switch, so the switch's own rule (on over a
// low level brings back full) does not apply.
void Reach(SoundSettings& sound, SoundKind kind, const VolumeCase& c) {
  sound.IsOn(kind).Next(!c.on);
  sound.SetLevel(kind, c.level);
  sound.IsOn(kind).Next(c.on);
  if (c.on) sound.SetLevel(kind, c.level);
}

TEST_F(SoundSettingsTest, TheVolumeIsTheLevelWhileTheSwitchIsOnElseSilence) {
  for (SoundKind kind : SoundSettings::kKinds)
    for (const VolumeCase& c : kVolumeCases) {
      Reach(sound, kind, c);
      EXPECT_FLOAT_EQ(sound.Volume(kind), c.volume) << NameOf(kind) << " on " << c.on << " at " << c.level;
    }
}

TEST_F(SoundSettingsTest, ASliderAndItsSwitchMoveTogether) {
  struct Step {
    const char* what;
    std::function<void(SoundKind)> act;
    bool on;
    float volume;
  };
  const Step steps[] = {
      {"slider down a little", [&](SoundKind k) { sound.Slide(k, 0.4f); }, true, 0.4f},
      {"slider to 0 turns the switch off", [&](SoundKind k) { sound.Slide(k, 0); }, false, 0},
      {"the switch on brings the level back", [&](SoundKind k) { sound.IsOn(k).Next(true); }, true, 0.4f},
      {"a slider near its end turns it off", [&](SoundKind k) { sound.Slide(k, 0.05f); }, false, 0},
      {"a slider up turns the switch on", [&](SoundKind k) { sound.Slide(k, 0.7f); }, true, 0.7f},
      {"the switch off silences", [&](SoundKind k) { sound.IsOn(k).Next(false); }, false, 0},
      {"a level under a switch off stays silent", [&](SoundKind k) { sound.SetLevel(k, 0.9f); }, false, 0},
      {"a level too low to hear is not brought back",
       [&](SoundKind k) {
         sound.SetLevel(k, 0.01f);
         sound.IsOn(k).Next(true);
       },
       true, 1},
      {"a level out of range is held to 0..1", [&](SoundKind k) { sound.SetLevel(k, 7); }, true, 1},
      {"a slider before its start turns it off", [&](SoundKind k) { sound.Slide(k, -3); }, false, 0},
  };
  for (SoundKind kind : SoundSettings::kKinds)
    for (const Step& s : steps) {
      s.act(kind);
      EXPECT_EQ(sound.IsOn(kind).Value(), s.on) << NameOf(kind) << ": " << s.what;
      EXPECT_FLOAT_EQ(sound.Volume(kind), s.volume) << NameOf(kind) << ": " << s.what;
    }
}

TEST_F(SoundSettingsTest, AFollowerHearsEveryChangeOfItsKindWithTheVolume) {
  std::vector<float> heard;
  Zelmo::Generic::ZSubscriptions subscriptions;
  sound.FollowVolume(
      SoundKind::Effects, [&](float v) { heard.push_back(v); }, subscriptions);
  EXPECT_TRUE(heard.empty()) << "following tells nothing until a change";
  sound.SetLevel(SoundKind::Effects, 0.5f);
  sound.IsOn(SoundKind::Effects).Next(false);
  sound.SetLevel(SoundKind::Music, 0.2f);
  sound.IsOn(SoundKind::Voice).Next(false);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 0}));
  subscriptions.Clear();
  sound.IsOn(SoundKind::Effects).Next(true);
  EXPECT_EQ(heard.size(), 2u);
}

// The global audio's music, effects and voice sources play at the volume of their kind, whatever
// the mix of switch and level, once a fade has had its time.
class GlobalSourcesTest : public testing_support::AudioSystemsTest {
 protected:
  GlobalSourcesTest() {
    std::filesystem::create_directories(assetDir / "voice/en");
    testing_support::WriteWav(assetDir / "voice/en/hello.wav", 2.0f);
    Boot({testing_support::GlobalAudioTemplate()});
    audio = gameEngine->GetSystem<KTWAudioManager>();
  }
  engine::AudioSource& SourceOf(SoundKind kind) const {
    switch (kind) {
      case SoundKind::Music:
        return *audio->bgmAudioSource;
      case SoundKind::Effects:
        return *audio->sfxAudioSource;
      case SoundKind::Voice:
        return *audio->voiceAudioSource;
    }
    return *audio->bgmAudioSource;
  }

  KTWAudioManager* audio = nullptr;
};

TEST_F(GlobalSourcesTest, EachSourcePlaysAtItsKindsVolume) {
  for (SoundKind kind : SoundSettings::kKinds)
    for (const VolumeCase& c : kVolumeCases) {
      Reach(*sound, kind, c);
      if (kind == SoundKind::Voice) audio->Say({"en/hello"});
      Run(audio->durationFade + 0.1f);
      EXPECT_FLOAT_EQ(SourceOf(kind).Volume(), c.volume) << NameOf(kind) << " on " << c.on << " at " << c.level;
    }
}

}  // namespace
