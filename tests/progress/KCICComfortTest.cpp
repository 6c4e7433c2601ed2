// The comfort settings in "comfort.json": kept across a restart, an unreadable file set aside, the
// game's other files left as they were, and each volume in step with its switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/ZEngine.h"
#include "engine/FileIO.h"
#include "progress/KCICComfort.h"
#include "progress/KCICSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Kuv::Cook::IceCream {
namespace {

class KCICComfortTest : public ::testing::Test {
 protected:
  // One run of the app with the game data and the comfort settings.
  template <class F>
  void Run(F&& during) {
    engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
    world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({KCICSystem::MakePrefab(), KCICComfort::MakePrefab()}));
    auto* engineObject = Zelmo::Core::ZEngine::Instance();
    auto* comfort = engineObject->GetSystem<KCICComfort>();
    ASSERT_NE(comfort, nullptr);
    ASSERT_EQ(engineObject->GetSystem<IComfortSettings>(), comfort);
    world.Frame(1.0f / 60);
    during(*comfort, *engineObject->GetSystem<KCICSystem>());
  }
  std::string File(const char* name) { return engine::ReadFile(dataDir / name).value_or(""); }

  testing_support::TempDir dataDir{"comfort"};
};

TEST_F(KCICComfortTest, EveryChangeIsKeptAcrossARestart) {
  Run([](KCICComfort& c, KCICSystem&) {
    const ComfortModel defaults;
    EXPECT_EQ(c.Model().gameSpeed, defaults.gameSpeed);
    EXPECT_FALSE(c.IsRelaxed().Value()) << "relaxed play is off by default";
    c.IsRelaxed().Next(true);
    c.GameSpeed().Next(0.5f);
    c.IsMirrored().Next(true);
    c.IsVoiceOn().Next(false);
    c.VoiceVolume().Next(0.3f);
    c.MusicVolume().Next(0.6f);
    c.EffectsVolume().Next(0.8f);
  });
  Run([](KCICComfort& c, KCICSystem&) {
    EXPECT_TRUE(c.IsRelaxed().Value());
    EXPECT_FLOAT_EQ(c.GameSpeed().Value(), 0.5f);
    EXPECT_TRUE(c.IsMirrored().Value());
    EXPECT_FALSE(c.IsVoiceOn().Value());
    EXPECT_FLOAT_EQ(c.VoiceVolume().Value(), 0.3f);
    EXPECT_FLOAT_EQ(c.MusicVolume().Value(), 0.6f);
    EXPECT_FLOAT_EQ(c.EffectsVolume().Value(), 0.8f);
  });
}

TEST_F(KCICComfortTest, TheGameDataFilesKeepTheirShape) {
  Run([](KCICComfort& c, KCICSystem& sys) {
    c.SlideMusic(0);
    sys.SaveSettings();
  });
  EXPECT_EQ(File("sts.json"), R"({"isBgmOn":false,"isSfxOn":true})");
  EXPECT_FALSE(File("comfort.json").empty());
}

TEST_F(KCICComfortTest, AnUnreadableFileIsSetAsideAndTheDefaultsApply) {
  testing_support::LogCapture log;
  log.ExpectError("comfort.json");
  log.ExpectError("was set aside as");
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json", "{\"relaxed\": tru"));
  Run([](KCICComfort& c, KCICSystem&) { EXPECT_FALSE(c.IsRelaxed().Value()); });
  EXPECT_EQ(File("comfort.json.corrupt-1"), "{\"relaxed\": tru");
}

TEST_F(KCICComfortTest, HandEditedValuesAreHeldToWhatTheScreensOffer) {
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json",
                                      R"({"voiceVolume":3,"musicVolume":-1,"effectsVolume":0.5,"gameSpeed":0.6})"));
  Run([](KCICComfort& c, KCICSystem&) {
    EXPECT_FLOAT_EQ(c.VoiceVolume().Value(), 1);
    EXPECT_FLOAT_EQ(c.MusicVolume().Value(), 0);
    EXPECT_FLOAT_EQ(c.EffectsVolume().Value(), 0.5f);
    EXPECT_FLOAT_EQ(c.GameSpeed().Value(), 0.5f) << "the nearest of normal, slower and slowest";
  });
}

// The play-time reminder: off in a file written before it existed and for a value it never
// offers; the day's play kept across a restart, counted again on a new day and after a grown-up
// lifted the break.
TEST_F(KCICComfortTest, TheRemindersPlayTimeIsKeptForItsDayOnly) {
  ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "comfort.json", R"({"relaxed":true,"reminderMinutes":20})"));
  Run([](KCICComfort& c, KCICSystem&) {
    EXPECT_TRUE(c.IsRelaxed().Value()) << "the older settings are read";
    EXPECT_EQ(c.ReminderMinutes().Value(), 0) << "20 is no choice: off";
    for (int expected : {15, 30, 45, 60, 0}) {
      c.NextReminder();
      EXPECT_EQ(c.ReminderMinutes().Value(), expected);
    }
    c.ReminderMinutes().Next(15);
    c.AddPlayTime(14 * 60, "2030-01-01");
    EXPECT_FALSE(c.IsBreakDue("2030-01-01"));
    c.AddPlayTime(KCICComfort::kPlaySaveSeconds, "2030-01-01");
  });
  Run([](KCICComfort& c, KCICSystem&) {
    EXPECT_EQ(c.ReminderMinutes().Value(), 15);
    c.AddPlayTime(50, "2030-01-01");
    EXPECT_TRUE(c.IsBreakDue("2030-01-01")) << "the minutes played before the restart count";
    EXPECT_FALSE(c.IsBreakDue("2030-01-02"));
    c.LiftBreak();
    EXPECT_FALSE(c.IsBreakDue("2030-01-01"));
    c.AddPlayTime(15 * 60, "2030-01-01");
    EXPECT_TRUE(c.IsBreakDue("2030-01-01"));
    c.AddPlayTime(1, "2030-01-02");
    EXPECT_FALSE(c.IsBreakDue("2030-01-02")) << "a new day starts from nothing";
  });
}

TEST_F(KCICComfortTest, AVolumeAndItsSwitchMoveTogether) {
  Run([](KCICComfort& c, KCICSystem& sys) {
    struct Step {
      const char* what;
      std::function<void()> act;
      bool musicOn;
      float shown;
    };
    const Step steps[] = {
        {"slider down a little", [&] { c.SlideMusic(0.4f); }, true, 0.4f},
        {"slider to 0 turns the switch off", [&] { c.SlideMusic(0); }, false, 0},
        {"the switch on brings the level back", [&] { sys.IsBgmOn().Next(true); }, true, 0.4f},
        {"the switch off shows 0", [&] { sys.IsBgmOn().Next(false); }, false, 0},
        {"a slider up turns the switch on", [&] { c.SlideMusic(0.7f); }, true, 0.7f},
    };
    for (const Step& s : steps) {
      s.act();
      EXPECT_EQ(sys.IsBgmOn().Value(), s.musicOn) << s.what;
      EXPECT_FLOAT_EQ(c.ShownMusic(), s.shown) << s.what;
    }
    // A level too low to hear is not brought back: the switch would seem to do nothing.
    c.MusicVolume().Next(0.01f);
    sys.IsBgmOn().Next(false);
    sys.IsBgmOn().Next(true);
    EXPECT_FLOAT_EQ(c.MusicVolume().Value(), 1);
    c.SlideVoice(0);
    EXPECT_FALSE(c.IsVoiceOn().Value());
    c.IsVoiceOn().Next(true);
    EXPECT_FLOAT_EQ(c.ShownVoice(), 1);
  });
}

}  // namespace
}  // namespace Kuv::Cook::IceCream
