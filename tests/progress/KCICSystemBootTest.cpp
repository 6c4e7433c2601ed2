// The game data system booted by the engine object from its system list, as the app does, over
// a fresh data folder: the first run writes the three files of a new game, the second reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "audio/SoundSettings.h"
#include "core/ZEngine.h"
#include "engine/FileIO.h"
#include "progress/KCICSystem.h"
#include "support/TempDir.h"

namespace Kuv::Cook::IceCream {
namespace {
namespace fs = std::filesystem;

// Systems are found through the engine object here, not built by hand, so these tests also cover
// the system list and the lookup by interface.
class KCICSystemBoot : public ::testing::Test {
 protected:
  // One run of the app: a world, the engine with the game data system, a few frames.
  template <class F>
  void Run(F&& during) {
    engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
    world.Instantiate(
        Zelmo::Core::ZEngine::MakePrefab({Zelmo::Audio::SoundSettings::MakePrefab(), KCICSystem::MakePrefab()}));
    auto* engineObject = Zelmo::Core::ZEngine::Instance();
    ASSERT_NE(engineObject, nullptr);
    auto* system = engineObject->GetSystem<KCICSystem>();
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(engineObject->GetSystem<ICookIceCreamDataProvider>(), system);
    for (int frame = 0; frame < 3; ++frame) world.Frame(1.0f / 60);
    during(*system, *engineObject->GetSystem<Zelmo::Audio::SoundSettings>());
  }
  engine::Json File(const char* name) {
    // A missing file is parsed as "null", and with exceptions turned off broken text gives a
    // discarded value instead of a throw. Neither is an object, so is_object() catches both.
    return engine::Json::parse(engine::ReadFile(dataDir / name).value_or("null"), nullptr, false);
  }

  testing_support::TempDir dataDir{"boot"};
};

TEST_F(KCICSystemBoot, FirstRunWritesANewGameAndTheSecondReadsItBack) {
  // Taken from the running system and used after the run to size the check of the file, so adding
  // levels to the configuration does not break the test.
  std::size_t levelCount = 0;
  Run([&](KCICSystem& system, Zelmo::Audio::SoundSettings&) {
    levelCount = system.OriginLevels().size();
    EXPECT_GE(levelCount, 35u) << "the packed configuration is loaded";
  });

  const engine::Json progress = File("ktw.json");
  ASSERT_TRUE(progress.is_object());
  EXPECT_EQ(progress["a"], false);
  EXPECT_EQ(progress["c"], 0);
  EXPECT_EQ(progress["progIceCream"]["candyCount"], 3);
  ASSERT_EQ(progress["levels"].size(), levelCount);
  // In a new game the level at index 0 is open and the rest are locked.
  for (std::size_t i = 0; i < levelCount; ++i) EXPECT_EQ(progress["levels"][i]["isUnlocked"], i == 0) << i;
  for (const char* list : {"kitchenware", "ingredients"}) {
    // Without this check an empty list would pass, as the loop below would have nothing to look
    // at.
    ASSERT_FALSE(progress["progIceCream"][list].empty()) << list;
    for (const auto& item : progress["progIceCream"][list]) {
      EXPECT_EQ(item["lvl"]["idx"], 1) << item["id"];
      EXPECT_EQ(item["lvl"]["isNew"], false) << item["id"];
    }
  }
  // dump() drops whitespace but keeps the order of the keys, so both names and order are fixed by
  // these texts.
  EXPECT_EQ(File("sts.json").dump(), R"({"isBgmOn":true,"isSfxOn":true})");
  EXPECT_EQ(File("tutor.json").dump(), R"({"hasTrashed":false,"hasCandyJar":false})");

  Run([](KCICSystem& system, Zelmo::Audio::SoundSettings& sound) {
    EXPECT_EQ(system.Coins(), 0);
    // The level has to be chosen before it is completed. Completing index 0 pays 42 coins and
    // opens index 1, while index 2 stays locked, as the next run confirms.
    system.SetCurLevelIdx(0);
    system.SetCompleteCurLevel(42);
    sound.IsOn(Zelmo::Audio::SoundKind::Music).Next(false);
    system.SaveSettings();
  });
  Run([](KCICSystem& system, Zelmo::Audio::SoundSettings& sound) {
    EXPECT_EQ(system.Coins(), 42);
    EXPECT_EQ(system.Candies(), 3);
    EXPECT_TRUE(system.BundleLevels()[1].IsUnlocked());
    EXPECT_FALSE(system.BundleLevels()[2].IsUnlocked());
    EXPECT_FALSE(sound.IsOn(Zelmo::Audio::SoundKind::Music).Value()) << "the music switch came back from the file";
  });
}

TEST_F(KCICSystemBoot, TheProgramWritesTheFilesOnceAndKeepsThem) {
  // The real program runs in a process of its own. The dummy SDL drivers spare it a screen and a
  // sound device, and the single quotes keep paths with spaces in one piece.
  const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + ICECREAM_BINARY +
                              "' --headless --frames 2 --data-dir '" + dataDir.Path().string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const engine::Json progress = File("ktw.json");
  ASSERT_TRUE(progress.is_object());
  EXPECT_EQ(progress["c"], 0);
  EXPECT_EQ(progress["levels"][0]["isUnlocked"], true);
  const auto firstRun = engine::ReadFile(dataDir / "ktw.json");

  ASSERT_EQ(std::system(command.c_str()), 0);
  // The comparison is byte for byte, so a second start that resets or reformats the progress would
  // fail.
  EXPECT_EQ(engine::ReadFile(dataDir / "ktw.json"), firstRun);
  EXPECT_TRUE(fs::exists(dataDir / "sts.json"));
  EXPECT_TRUE(fs::exists(dataDir / "tutor.json"));
}

}  // namespace
}  // namespace Kuv::Cook::IceCream
