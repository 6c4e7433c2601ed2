// The comfort settings in "comfort.json": kept across a restart (the volumes and the voice switch
// through the sound settings they feed), an unreadable file set aside, the game's other files left
// as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/FileIO.h"
#include "progress/KCICComfort.h"
#include "progress/KCICSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Kuv::Cook::IceCream {
namespace {

using Zelmo::Audio::SoundKind;
using Zelmo::Audio::SoundSettings;

// Each test gets a fresh fixture and with it a new folder; two Run calls inside one test share
// that folder, which is how a restart is played out.
class KCICComfortTest : public ::testing::Test {
 protected:
  // One run of the app with the game data and the comfort settings.
  template <class F>
  void Run(F&& during) {
    // The world is local to Run and gone when it returns, so a second Run can learn of the first
    // only through the files in dataDir.
    engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab(
        {SoundSettings::MakePrefab(), KCICSystem::MakePrefab(), KCICComfort::MakePrefab()}));
    auto* engineObject = Zelmo::Core::ZEngine::Instance();
    auto* comfort = engineObject->GetSystem<KCICComfort>();
    // A failed ASSERT here returns from Run alone: the callback is skipped, but the calling test
    // goes on to its next statement.
    ASSERT_NE(comfort, nullptr);
    ASSERT_EQ(engineObject->GetSystem<IComfortSettings>(), comfort);
    world.Frame(1.0f / 60);
    during(*comfort, *engineObject->GetSystem<SoundSettings>(), *engineObject->GetSystem<KCICSystem>());
  }
  // A missing file reads as an empty string, so a check that the text is not empty also proves
  // that the file exists.
  std::string File(const char* name) { return engine::ReadFile(dataDir / name).value_or(""); }

  testing_support::TempDir dataDir{"comfort"};
};

// The first run makes no save call: the changes have to reach the disk by themselves before or as
// the run ends.
TEST_F(KCICComfortTest, EveryChangeIsKeptAcrossARestart) {
  Run([](KCICComfort& c, SoundSettings& sound, KCICSystem&) {
    const ComfortModel defaults;
    EXPECT_EQ(c.Model().gameSpeed, defaults.gameSpeed);
    EXPECT_FALSE(c.IsRelaxed().Value()) << "relaxed play is off by default";
    c.IsRelaxed().Next(true);
    c.GameSpeed().Next(0.5f);
    c.IsMirrored().Next(true);
    sound.IsOn(SoundKind::Voice).Next(false);
    // The three levels differ, so a volume stored under the wrong kind would show up in the second
    // run. Voice is switched off and still keeps its 0.3, which means the switch and the level are
    // stored apart.
    sound.SetLevel(SoundKind::Voice, 0.3f);
    sound.SetLevel(SoundKind::Music, 0.6f);
    sound.SetLevel(SoundKind::Effects, 0.8f);
  });
  Run([](KCICComfort& c, SoundSettings& sound, KCICSystem&) {
    EXPECT_TRUE(c.IsRelaxed().Value());
    EXPECT_FLOAT_EQ(c.GameSpeed().Value(), 0.5f);
    EXPECT_TRUE(c.IsMirrored().Value());
    EXPECT_FALSE(sound.IsOn(SoundKind::Voice).Value());
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Voice).Value(), 0.3f);
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Music).Value(), 0.6f);
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Effects).Value(), 0.8f);
  });
}

TEST_F(KCICComfortTest, TheGameDataFilesKeepTheirShape) {
  Run([](KCICComfort&, SoundSettings& sound, KCICSystem& sys) {
    // Sliding the music down to 0 also turns its switch off, which is why "isBgmOn" is false in
    // the expected text. That text is compared whole, so a volume or comfort key added to sts.json
    // would fail here.
    sound.Slide(SoundKind::Music, 0);
    sys.SaveSettings();
  });
  EXPECT_EQ(File("sts.json"), R"({"isBgmOn":false,"isSfxOn":true})");
  EXPECT_FALSE(File("comfort.json").empty());
}

TEST_F(KCICComfortTest, AnUnreadableFileIsSetAsideAndTheDefaultsApply) {
  testing_support::LogCapture log;
  log.ExpectError("comfort.json");
  log.ExpectError("was set aside as");
  // The text breaks off inside the word true, so it cannot be parsed; the same bytes must turn up
  // later under the "corrupt-1" name.
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json", "{\"relaxed\": tru"));
  Run([](KCICComfort& c, SoundSettings&, KCICSystem&) { EXPECT_FALSE(c.IsRelaxed().Value()); });
  EXPECT_EQ(File("comfort.json.corrupt-1"), "{\"relaxed\": tru");
}

TEST_F(KCICComfortTest, HandEditedValuesAreHeldToWhatTheScreensOffer) {
  // One value lies above the range, one below and one inside: 3 becomes 1, -1 becomes 0 and 0.5
  // stays. The speed 0.6 is not clamped but moved to the nearest choice, 0.5.
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json",
                                      R"({"voiceVolume":3,"musicVolume":-1,"effectsVolume":0.5,"gameSpeed":0.6})"));
  Run([](KCICComfort& c, SoundSettings& sound, KCICSystem&) {
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Voice).Value(), 1);
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Music).Value(), 0);
    EXPECT_FLOAT_EQ(sound.Level(SoundKind::Effects).Value(), 0.5f);
    EXPECT_FLOAT_EQ(c.GameSpeed().Value(), 0.5f) << "the nearest of normal, slower and slowest";
  });
}

// The play-time reminder: off in a file written before it existed and for a value it never
// offers; the day's play kept across a restart, counted again on a new day and after a grown-up
// lifted the break.
TEST_F(KCICComfortTest, TheRemindersPlayTimeIsKeptForItsDayOnly) {
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json", R"({"relaxed":true,"reminderMinutes":20})"));
  Run([](KCICComfort& c, SoundSettings&, KCICSystem&) {
    EXPECT_TRUE(c.IsRelaxed().Value()) << "the older settings are read";
    EXPECT_EQ(c.ReminderMinutes().Value(), 0) << "20 is no choice: off";
    // The cycle starts from off, climbs in steps of 15 to 60 and then wraps to off again.
    for (int expected : {15, 30, 45, 60, 0}) {
      c.NextReminder();
      EXPECT_EQ(c.ReminderMinutes().Value(), expected);
    }
    c.ReminderMinutes().Next(15);
    // 14 minutes are 840 seconds, 60 short of the 900 that a 15-minute reminder needs, so no break
    // is due yet.
    c.AddPlayTime(14 * 60, "2030-01-01");
    EXPECT_FALSE(c.IsBreakDue("2030-01-01"));
    c.AddPlayTime(KCICComfort::kPlaySaveSeconds, "2030-01-01");
  });
  Run([](KCICComfort& c, SoundSettings&, KCICSystem&) {
    EXPECT_EQ(c.ReminderMinutes().Value(), 15);
    // 50 seconds alone are far from 900; the break can be due only if the play from the first run
    // was read back.
    c.AddPlayTime(50, "2030-01-01");
    EXPECT_TRUE(c.IsBreakDue("2030-01-01")) << "the minutes played before the restart count";
    EXPECT_FALSE(c.IsBreakDue("2030-01-02"));
    c.LiftBreak();
    EXPECT_FALSE(c.IsBreakDue("2030-01-01"));
    // Lifting the break dropped the earlier count, so a full 15 minutes are added before it is due
    // again on the same day.
    c.AddPlayTime(15 * 60, "2030-01-01");
    EXPECT_TRUE(c.IsBreakDue("2030-01-01"));
    c.AddPlayTime(1, "2030-01-02");
    EXPECT_FALSE(c.IsBreakDue("2030-01-02")) << "a new day starts from nothing";
  });
}

}  // namespace
}  // namespace Kuv::Cook::IceCream
