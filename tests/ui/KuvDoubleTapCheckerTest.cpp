// Double taps measured on the engine's clock, as frames step it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "ui/KuvDoubleTapChecker.h"

namespace {

TEST(KuvDoubleTapChecker, ATapWithinTheWindowAfterTheLastCompletesADoubleTap) {
  struct Case {
    std::vector<double> gapsMs;  // before each tap after the first
    std::vector<bool> results;
  };
  for (const Case& c : std::vector<Case>{
           {{250}, {false, true}},
           {{350, 250}, {false, false, true}},  // a pause starts a new pair
           {{100, 100}, {false, true, false}},  // three quick taps
           {{300}, {false, false}},             // the window itself is too late
           {{0}, {false, true}},                // two taps in one frame
       }) {
    engine::Time clock;
    Kuv::KuvDoubleTapChecker checker(300, clock);
    std::vector<bool> results{checker.Tap()};
    for (double gap : c.gapsMs) {
      clock.Advance(static_cast<float>(gap / 1000.0));
      results.push_back(checker.Tap());
    }
    EXPECT_EQ(results, c.results) << "first gap " << c.gapsMs[0];
  }
}

TEST(KuvDoubleTapChecker, TheWindowIsRealTimeWhateverTheTimeScaleAndClearForgets) {
  engine::Time clock;
  clock.timeScale = 0;  // a paused game
  Kuv::KuvDoubleTapChecker checker(300, clock);
  checker.Tap();
  clock.Advance(0.5f);
  EXPECT_FALSE(checker.Tap()) << "half a second passed on the device";
  checker.Clear();
  clock.Advance(0.1f);
  EXPECT_FALSE(checker.Tap());
}

}  // namespace
