// The automatic player through the program and through its loop: `--autoplay --level 1` wins
// and prints exactly one JSON line, and a whole game goes from the start through the menu into ten
// levels in a row, each in a new program on the same data folder, which reads back what the last
// one saved.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "HeadlessShowcase.h"
#include "autoplay/AutoPlayer.h"
#include "core/ZEngine.h"
#include "progress/KCICSystem.h"
#include "support/TempDir.h"

namespace {

using Kuv::Cook::IceCream::KCICSystem;
using testing_support::TempDir;

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// comparison in the test.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AutoplayProgram, WinsTheFirstLevelThroughItsTapsAndPrintsOneJsonLine) {
  TempDir dir{"e2e-autoplay"};
  // The two streams go to separate files, because the check for exactly one line must see standard
  // output alone. The paths are quoted for the shell.
  const std::string command = std::string("'") + ICECREAM_BINARY + "' --headless --autoplay --level 1 --data-dir '" +
                              (dir / "data").string() + "' >'" + (dir / "out.txt").string() + "' 2>'" +
                              (dir / "log.txt").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir / "log.txt");
  const std::string out = ReadAll(dir / "out.txt");
  // Matched against the whole output, final newline included, so a second line or a stray log
  // message fails. The coins must be above zero and the time has one decimal.
  static const std::regex line(
      R"(\{"level":1,"result":"won","reason":"","coins":[1-9][0-9]*,"served":3,"lost_customers":0,"time":[0-9]+\.[0-9]\}\n)");
  EXPECT_TRUE(std::regex_match(out, line)) << out;
  EXPECT_NE(ReadAll(dir / "log.txt").find("autoplay: level 1:"), std::string::npos) << "logs go to the error stream";
  // What the player won is in the save: the stars of level 1, and level 2 open.
  static const std::regex won(R"(.*\{"isUnlocked":true,"stars":[123]\},\{"isUnlocked":true,"stars":0\}.*)");
  EXPECT_TRUE(std::regex_match(ReadAll(dir / "data" / "ktw.json"), won)) << ReadAll(dir / "data" / "ktw.json");
}

TEST(AutoplayProgram, RefusesASceneItCannotPlayOnFromInsteadOfWaitingForEver) {
  TempDir dir{"e2e-autoplay-scene"};
  const std::string command = std::string("'") + ICECREAM_BINARY +
                              "' --headless --autoplay --scene Counter --data-dir '" + (dir / "data").string() +
                              "' 2>'" + (dir / "log.txt").string() + "'";
  const int status = std::system(command.c_str());
  // The exit status is only meaningful if the program ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(ReadAll(dir / "log.txt").find("not 'Counter'"), std::string::npos);
}

TEST(AutoplayWholeGame, TenLevelsInARowEachInANewProgramThatReadsTheSave) {
  TempDir dir{"e2e-autoplay-game"};
  constexpr int kLevels = 10;
  // What a new save holds: no coins and 3 candies. From then on both carry the values of the level
  // before into the next pass.
  int coinsSaved = 0, candiesSaved = 3;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    // The app is built anew in each pass and destroyed at its end, while the data folder lives
    // outside the loop. Progress can therefore reach the next pass only through the files.
    engine::AppSettings settings;
    settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
    settings.options.headless = true;
    settings.runUntilStopped = true;
    settings.options.dataDir = dir / "data";
    auto app = engine::SdlApp::Open(settings);
    ASSERT_NE(app, nullptr);
    engine::World& world = app->GetWorld();
    scenes::RegisterScenes(world);
    ASSERT_TRUE(world.LoadSceneImmediate(autoplay::StartScene(false)));
    auto* sys = Zelmo::Core::ZEngine::Instance()->GetSystem<KCICSystem>();
    ASSERT_NE(sys, nullptr);
    EXPECT_EQ(sys->Coins(), coinsSaved) << "the coins the last program saved";
    EXPECT_EQ(sys->Candies(), candiesSaved);
    // Each win opens one more level: in pass 3 exactly levels 1 to 3 are open.
    for (int i = 0; i < kLevels; ++i)
      EXPECT_EQ(sys->BundleLevels()[static_cast<std::size_t>(i)].IsUnlocked(), i < level) << "level " << i + 1;

    autoplay::AutoPlayer player(world, {});
    // Five minutes at 60 frames a second, 18000 frames, so that a player that gets stuck fails the
    // test instead of hanging it.
    constexpr long kFrameCap = 60L * 60 * 5;
    long frames = 0;
    // Stops at the first result, before the player can go on to another level.
    ASSERT_EQ(app->Run([&](engine::World&, long) {
      player.Step();
      if (!player.Results().empty() || ++frames > kFrameCap) app->Stop();
    }),
              0);
    ASSERT_EQ(player.Results().size(), 1u) << "one level played in five minutes of play";
    const autoplay::LevelResult& result = player.Results().front();
    EXPECT_EQ(result.level, level) << "the latest level, chosen in the menu";
    EXPECT_TRUE(result.won) << result.Json();
    // Read while this pass's app still exists, for the next pass to compare with what it loads.
    coinsSaved = sys->Coins();
    candiesSaved = sys->Candies();
    // Only a lower bound, as the total also holds the coins of earlier levels.
    EXPECT_GE(coinsSaved, result.coins) << "the level's coins paid in";
  }
}

}  // namespace
