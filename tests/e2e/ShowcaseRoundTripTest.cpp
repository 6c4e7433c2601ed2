// The showcase and its kitchen visited twice each, with every toy of the touch corner used on
// each visit, so objects of an unloaded scene that are still reached show up (under the sanitizer
// build as a crash, otherwise as a wrong count).
#include <gtest/gtest.h>

#include <string>

#include "HeadlessShowcase.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "scenes/demo/ShowcaseInputDemo.h"
#include "support/SceneDriver.h"
#include "support/TempDir.h"

namespace {

using engine::Vec2;

// Screen point of a UI element, or of a world object through the main camera.
Vec2 ScreenOf(engine::World& world, const char* name) {
  return testing_support::ScreenOf(world, *world.FindObject(name));
}

std::string PlayLabel(engine::World& world) {
  return world.FindObject("PlayButton")->Find("Label")->GetComponent<engine::Text>()->text;
}

// Every toy once: press, double tap, panel, swipe with its trail, a drag of the coin.
void PlayWithTheTouchCorner(engine::Input& in, engine::World& world, int step) {
  switch (step) {
    case 0:
      in.Tap(ScreenOf(world, "PressTile"));
      break;
    case 1:
      in.Tap(ScreenOf(world, "DoubleTapScoop"));
      break;
    case 2:
      in.Tap(ScreenOf(world, "DoubleTapScoop"));
      break;
    case 3:
      in.Tap(ScreenOf(world, "PanelTile"));
      break;
    case 4:
      in.Down(ScreenOf(world, "SwipePad"));
      break;
    case 5:
      in.Move(ScreenOf(world, "SwipePad") + Vec2{60, 0});
      break;
    case 6:
      in.Move(ScreenOf(world, "SwipePad") + Vec2{120, 0});
      break;
    case 7:
      in.Up(ScreenOf(world, "SwipePad") + Vec2{120, 0});
      break;
    case 8:
      in.Down(ScreenOf(world, "DragCoin"));
      break;
    case 9:
      in.Move(ScreenOf(world, "DragCoin") + Vec2{-80, 40});
      break;
    case 10:
      in.Move(ScreenOf(world, "DragCoin") + Vec2{-160, 80});
      break;
    case 11:
      in.Up(ScreenOf(world, "DragCoin"));
      break;
    default:
      break;
  }
}

TEST(ShowcaseRoundTrip, ShowcaseAndKitchenTwiceEachWithTheToysUsedOnEveryVisit) {
  testing_support::TempDir dir{"e2e-roundtrip"};
  auto app = testing_support::OpenHeadlessShowcase(dir, 700);
  ASSERT_NE(app, nullptr);

  const std::string kShowcase = app->GetWorld().ActiveScene().name;
  std::string scene = kShowcase;
  std::vector<std::string> visited{scene};
  long arrivedAt = 0;
  int showcaseVisits = 1, swipesRead = 0, languageChanges = 0;
  std::string labelBefore;
  ASSERT_EQ(app->Run([&](engine::World& w, long frame) {
    if (w.ActiveScene().name != scene) {
      scene = w.ActiveScene().name;
      visited.push_back(scene);
      arrivedAt = frame;
      if (scene == kShowcase) ++showcaseVisits;
    }
    if (visited.size() == 4) return;  // the second kitchen visit just idles
    long since = frame - arrivedAt;
    engine::Input& in = w.GetInput();
    if (scene == kShowcase) {
      if (since >= 40 && since < 52) PlayWithTheTouchCorner(in, w, static_cast<int>(since - 40));
      // The language and sound switches reach systems that outlive the scene: their listeners
      // from the earlier visit must be gone.
      if (since == 50) labelBefore = PlayLabel(w);
      if (since == 54) in.Tap(ScreenOf(w, "LanguageButton"));
      if (since == 56) in.Tap(ScreenOf(w, "SoundButton"));
      if (since == 60) {
        auto* demo = w.FindComponent<scenes::InputDemo>();
        ASSERT_NE(demo, nullptr);
        EXPECT_EQ(demo->Presses(), 1) << "visit " << showcaseVisits;
        EXPECT_EQ(demo->DoubleTaps(), 1) << "visit " << showcaseVisits;
        swipesRead += demo->LastSwipe() == "right";
        languageChanges += PlayLabel(w) != labelBefore;
        in.Tap(ScreenOf(w, "KitchenButton"));
      }
    } else if (since == 40) {
      in.Tap(ScreenOf(w, "BackButton"));
    }
  }),
            0);

  EXPECT_EQ(visited, (std::vector<std::string>{kShowcase, "ShowcaseKitchen", kShowcase, "ShowcaseKitchen"}));
  EXPECT_EQ(swipesRead, 2);
  EXPECT_EQ(languageChanges, 2);
}

}  // namespace
