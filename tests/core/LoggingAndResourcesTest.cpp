/*
 * Exercises coloured printing, assertions, JSON and resource loading, the on-screen logger and the
 * camera bounds check. Errors a test provokes are announced to a LogCapture before the call that
 * logs them, and the captured messages are compared afterwards. Several expectations branch on
 * kDevelopment, because printing and assertions fall silent outside development while the loading
 * results checked here stay the same. The resource tests read small files their fixture has just
 * written, and the logger tests build the logger through a ZEngine prefab and run a frame before
 * reading its label.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/KuvBoundsChecker.h"
#include "core/KuvLogger.h"
#include "core/Print.h"
#include "core/ResourcesExt.h"
#include "core/ZEngine.h"
#include "core/ZResourcesCache.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Fixture.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "support/ScratchWorld.h"

using Zelmo::Print;

namespace {

using testing_support::LogCapture;

// The value may be a number or a string, and the colour falls back to white when none is given.
TEST(PrintTxt, WrapsItsTextInColourMarkup) {
  EXPECT_EQ(Print::Txt(5).GetText(), "<color=white>5</color>");
  EXPECT_EQ(Print::Txt("a", "red").GetText(), "<color=red>a</color>");
}

TEST(Print, WritesColouredLinesOnlyInDevelopment) {
  LogCapture log;
  log.ExpectError("bad true");
  log.ExpectError("must hold");
  Print::Info("coins", 5);
  Print::Warn("low");
  Print::Error("bad", true);
  Print::Log("plain");
  Print::Log({Print::Txt("a", "green"), Print::Txt(1)});
  // The failure count is static and may already hold failures from elsewhere, so only the
  // difference from this reading means anything.
  int failedBefore = Zelmo::Assert::FailureCount();
  Zelmo::Assert::If(false, "must hold");
  Zelmo::Assert::If(true, "holds");
  if (Zelmo::kDevelopment) {
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "<color=cyan>coins 5</color>", "<color=yellow>low</color>", "<color=red>bad true</color>", "plain",
                  "<color=green>a</color><color=white>1</color>", "<color=red>Assertion failed: must hold</color>"}));
  } else {
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Zelmo::Assert::FailureCount(), failedBefore);  // the program simply goes on
  }
}

// Takes a pointer and fails when it is null, so of the two calls only the second may log. That
// gives one line in development and none otherwise.
TEST(Assert, NullChecksPresenceAndNamesTheObject) {
  LogCapture log;
  log.ExpectError("no value");
  int* none = nullptr;
  int value = 1;
  Zelmo::Assert::Null(&value, "present");
  Zelmo::Assert::Null(none, "no value");
  EXPECT_EQ(log.Lines().size(), Zelmo::kDevelopment ? 1u : 0u);
}

// Fields passes each member with its key to a visitor, which is how the JSON loader fills the
// record without knowing its type.
struct Flavour {
  std::string id;
  int price = 0;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("price", price);
  }
};

// A world over a fresh asset folder holding two configuration files.
class ResourcesTest : public testing_support::ScratchWorldTest {
 protected:
  ResourcesTest() : ScratchWorldTest("core-resources") {
    std::filesystem::create_directories(assetDir / "config");
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before a
    // test reads the file.
    std::ofstream(assetDir / "config" / "mint.json") << R"({"id":"mint","price":4})";
    std::ofstream(assetDir / "config" / "broken.json") << "{not json";
  }
};

// Malformed text and an absent file both end as an empty result rather than an exception, so
// callers need just one check.
TEST_F(ResourcesTest, LoadJsonReadsARecordOrGivesNone) {
  log.ExpectError("config/broken: not valid JSON");
  log.ExpectError("config/missing");
  auto mint = Zelmo::ResourcesExt::LoadJSON<Flavour>(world, "config/mint");
  ASSERT_TRUE(mint);
  EXPECT_EQ(mint->price, 4);
  EXPECT_FALSE(Zelmo::ResourcesExt::LoadJSON<Flavour>(world, "config/broken"));
  EXPECT_FALSE(Zelmo::ResourcesExt::LoadJSON<Flavour>(world, "config/missing"));
  if (Zelmo::kDevelopment) {
    std::vector<std::string> lines = log.Messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "<color=red>Assertion failed: Can't load JSON from path = config/missing</color>"),
              lines.end());
  }
}

// Both ways of naming config/mint reach the same entry. A miss is not stored: two loads of
// config/none give two warnings in development, and the count stays at 1.
TEST_F(ResourcesTest, CacheKeepsFoundResourcesAndRetriesMissingOnes) {
  Zelmo::ZResourcesCache<std::string> cache(world);
  auto first = cache.Load("config/mint");
  auto second = cache.CombinePathAndLoad("config", "mint");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  // Drops what the successful loads may have logged, so the count below covers the misses alone.
  log.Clear();
  log.ExpectError("missing text resource 'config/none'");
  EXPECT_FALSE(cache.Load("config/none"));
  EXPECT_FALSE(cache.Load("config/none"));
  EXPECT_EQ(cache.Count(), 1u);
  std::vector<std::string> lines = log.Messages();
  auto warnings = std::count(lines.begin(), lines.end(), "<color=yellow>cant load resource from config/none</color>");
  EXPECT_EQ(warnings, Zelmo::kDevelopment ? 2 : 0);
}

TEST_F(ResourcesTest, LoadResourceFindsRegisteredTemplates) {
  world.RegisterPrefab({"panels/win", [](engine::SceneObject&) {}});
  EXPECT_NE(Zelmo::ResourcesExt::LoadResource<engine::Prefab>(world, "panels/win"), nullptr);
  log.ExpectError("missing prefab resource 'panels/lose'");
  EXPECT_EQ(Zelmo::ResourcesExt::LoadResource<engine::Prefab>(world, "panels/lose", false), nullptr);
}

class KuvLoggerTest : public testing_support::WorldTest {
 protected:
  // Wraps the logger prefab in an engine prefab, instantiates that, and returns the logger that
  // the engine lists among its systems.
  Kuv::KuvLogger* Boot(engine::Prefab logger) {
    auto* engineObject = world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({std::move(logger)}));
    return engineObject->GetComponent<Zelmo::Core::ZEngine>()->GetSystem<Kuv::KuvLogger>();
  }
};

TEST_F(KuvLoggerTest, ShowsResidentMemoryAndTheAddedLines) {
  Kuv::KuvLogger* logger = Boot(Kuv::KuvLogger::MakePrefab(true));
  ASSERT_NE(logger->Label(), nullptr);
  EXPECT_NE(engine::Canvas::RootOf(logger->Label()->Object()), nullptr);
  EXPECT_EQ(logger->Object().Child(0)->Name(), "");
  logger->AddLog("first");
  logger->AddLog("second");
  world.Frame(0.016f);
  const std::string& text = logger->Label()->text;
  EXPECT_EQ(text.rfind("SysMem:", 0), 0u);
  std::string tail = " MB\nfirst\nsecond\n";
  // Guards the subtraction below: with a shorter text the unsigned difference would wrap round and
  // substr would throw.
  ASSERT_GT(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  // The prefix "SysMem:" is 7 characters long, so the number starts at index 7, and stoi stops at
  // the space before MB. The upper limit would catch a figure left in bytes.
  int megabytes = std::stoi(text.substr(7));
  EXPECT_GT(megabytes, 0);
  EXPECT_LT(megabytes, 100000);
}

// AddLog must stay callable on a disabled logger. No label exists then, so callers of Label have
// to expect null.
TEST_F(KuvLoggerTest, DisabledItClonesNothing) {
  Kuv::KuvLogger* logger = Boot(Kuv::KuvLogger::MakePrefab(false));
  logger->AddLog("line");
  world.Frame(0.016f);
  EXPECT_EQ(logger->Object().ChildCount(), 0u);
  EXPECT_EQ(logger->Label(), nullptr);
}

class BoundsTest : public testing_support::WorldTest {
 protected:
  // A camera at the origin seeing 10 units high; at 1280 x 720 that is 17.78 wide.
  engine::Camera* camera = world.CreateObject("Camera")->AddComponent<engine::Camera>();
};

TEST_F(BoundsTest, ReportsTheSideAnObjectLeavesBy) {
  struct Case {
    engine::Rect bounds;
    engine::Vec2 offset;
    int x, y;
  };
  // Bounds are x, y, width and height from the lower left corner, and sticking out partly is
  // enough. In the second case the right edge is 8 + 2 = 10, beyond 8.89, which gives 1. In the
  // fifth the offset moves the bottom edge to -5.5, below -5, which gives -1.
  const Case cases[] = {
      {{-1, -1, 2, 2}, {0, 0}, 0, 0},     {{8, 0, 2, 1}, {0, 0}, 1, 0},  // past the right edge (8.89)
      {{-10, 0, 2, 1}, {0, 0}, -1, 0},                                   // past the left edge
      {{0, 4.5f, 1, 1}, {0, 0}, 0, 1},                                   // past the top
      {{0, 0, 1, 1}, {0, -5.5f}, 0, -1},                                 // shifted below the bottom
      {{-20, -20, 40, 40}, {0, 0}, 1, 1},  // wider than the view on both sides: right and top first
  };
  for (const Case& c : cases) {
    auto status = Kuv::KuvBoundsChecker::CheckBounds(c.bounds, c.offset, *camera);
    EXPECT_EQ(status.OutOfScreenX, c.x) << c.bounds.x << "," << c.bounds.y;
    EXPECT_EQ(status.OutOfScreenY, c.y) << c.bounds.x << "," << c.bounds.y;
    EXPECT_EQ(status.IsOutOfScreenX(), c.x != 0);
  }
}

}  // namespace
