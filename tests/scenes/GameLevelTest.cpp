// The level the command line asks for reaches the game scene through its registration: the first
// build plays it, later builds play the level the menu chose, and the check reads the levels the
// game data system loaded.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "progress/KCICSystem.h"
#include "scenes/Game.h"
#include "scenes/Intro.h"
#include "scenes/Menu.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

using Kuv::Cook::IceCream::KCICSystem;

class GameLevelTest : public ::testing::Test {
 protected:
  testing_support::TempDir dataDir{"scenes-level"};
  engine::World world{{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};

  KCICSystem& Data() { return *world.FindComponent<KCICSystem>(true); }
};

TEST_F(GameLevelTest, TheFirstBuildPlaysTheLevelAskedForAndLaterOnesTheMenusChoice) {
  scenes::RegisterScenes(world, 3);
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::kGame));
  EXPECT_EQ(Data().CurLevelIdx(), 2);
  Data().SetCurLevelIdx(0);  // as the menu's level list does
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::kGame));
  EXPECT_EQ(Data().CurLevelIdx(), 0) << "the level asked for plays once";
}

TEST_F(GameLevelTest, WithoutALevelTheMenusChoicePlays) {
  scenes::RegisterScenes(world);
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::kMenu));
  Data().SetCurLevelIdx(4);
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::kGame));
  EXPECT_EQ(Data().CurLevelIdx(), 4);
}

TEST_F(GameLevelTest, OnlyConfiguredLevelsPassTheCheck) {
  scenes::RegisterScenes(world);
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::kIntro));
  const int count = static_cast<int>(Data().OriginLevels().size());
  ASSERT_GT(count, 1);
  struct Case {
    int level;
    bool exists;
  };
  for (const Case& c : {Case{1, true}, Case{count, true}, Case{0, false}, Case{count + 1, false}}) {
    SCOPED_TRACE(c.level);
    const std::string error = scenes::CheckLevel(world, c.level);
    EXPECT_EQ(error.empty(), c.exists) << error;
    if (!c.exists) {
      EXPECT_NE(error.find("choose a level from 1 to " + std::to_string(count)), std::string::npos) << error;
    }
  }
}

}  // namespace
