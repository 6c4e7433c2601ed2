/*
 * Builds ready-made animations from option structs and plays each to its end, checking the number
 * of steps and the values they pass through. Pulse, ShakeRotate and ShakeMove return sequences
 * whose handlers the caller sets afterwards, while BezierMove takes its handlers in the options
 * and returns a single tween driven by Run. A tick that ends a step leaves its surplus unused, so
 * the ticks are chosen to end one step at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween/ZTweenFactory.h"

namespace {
using namespace Zelmo::Tween;
using engine::Vec2;

TEST(ZTweenFactoryTest, PulseGrowsQuicklyAndShrinksFasterOncePerCount) {
  ZTweenFactory::PulseOptions options;
  options.InitScale = {2, 2};
  options.ScaleDelta = 0.5f;
  options.Count = 2;
  options.TimeMultiplier = 10;  // steps of 0.9 s up and 0.5 s down
  auto seq = ZTweenFactory::Pulse(options);
  // Each count is one step up and one down.
  ASSERT_EQ(seq->Steps().size(), 4u);
  std::vector<Vec2> values;
  bool done = false;
  seq->OnLerp = [&](Vec2 v) { values.push_back(v); };
  seq->OnDone = [&] { done = true; };
  // Half of the 0.9 s rise: 2 + 0.5 x 0.5 = 2.25.
  seq->Update(0.45f);
  EXPECT_FLOAT_EQ(values.back().x, 2.25f);
  seq->Update(0.5f);  // past 0.9 s: the top
  EXPECT_EQ(values.back(), Vec2(2.5f, 2.5f));
  // The descent starts at zero although the last update overran by 0.05 s, so 0.25 of its 0.5 s is
  // exactly half way down.
  seq->Update(0.25f);
  EXPECT_FLOAT_EQ(values.back().y, 2.25f);
  for (int i = 0; i < 10 && !done; ++i) seq->Update(0.3f);
  EXPECT_TRUE(done);
  EXPECT_EQ(values.back(), Vec2(2, 2));
}

TEST(ZTweenFactoryTest, PulseWithNoCountIsDoneAtOnce) {
  ZTweenFactory::PulseOptions options;
  options.Count = 0;
  auto seq = ZTweenFactory::Pulse(options);
  EXPECT_TRUE(seq->IsDone());
  // No steps means finished from the start, so a caller waiting for OnDone would wait in vain.
  EXPECT_FALSE(seq->Update(0.1f));
  EXPECT_EQ(ZTweenFactory::Pulse()->Steps().size(), 2u);
}

TEST(ZTweenFactoryTest, ShakeRotateSwingsOutAcrossAndBackSharingOneTiming) {
  ZTweenFactory::ShakeRotateOptions options;
  options.Count = 2;
  auto seq = ZTweenFactory::ShakeRotate(options);
  // Three swings per count: 0 to 5, 5 to -5, and -5 back to 0.
  ASSERT_EQ(seq->Steps().size(), 6u);
  // The steps point to the same timing object, so changing it through one step changes the others
  // too.
  EXPECT_EQ(seq->Steps()[0]->GetTiming(), seq->Steps()[2]->GetTiming());
  std::vector<float> ends;
  float last = 0;
  seq->OnLerp = [&](float v) { last = v; };
  for (int i = 0; i < 6; ++i) {
    seq->Update(0.11f);  // each swing of 0.1 s ends on one tick
    ends.push_back(last);
  }
  EXPECT_EQ(ends, (std::vector<float>{5, -5, 0, 5, -5, 0}));
  EXPECT_TRUE(seq->IsDone());
}

TEST(ZTweenFactoryTest, ShakeMoveAddsUpItsOffsetsThenReturns) {
  // Each offset is added to where the last one ended: (1, 1) + (1, 0) = (2, 1), then + (0, 2) =
  // (2, 3). An extra step leads back to the start, hence three steps for two offsets.
  auto seq = ZTweenFactory::ShakeMove({1, 1}, 0.1f, {{1, 0}, {0, 2}});
  ASSERT_EQ(seq->Steps().size(), 3u);
  std::vector<Vec2> ends;
  Vec2 last;
  seq->OnLerp = [&](Vec2 v) { last = v; };
  for (int i = 0; i < 3; ++i) {
    seq->Update(0.11f);
    ends.push_back(last);
  }
  EXPECT_EQ(ends, (std::vector<Vec2>{{2, 1}, {2, 3}, {1, 1}}));
}

TEST(ZTweenFactoryTest, BezierMoveFollowsTheCurveThroughTheMovedMidpoint) {
  ZTweenFactory::BezierMoveOptions options;
  options.From = {0, 0};
  options.To = {4, 0};
  options.Duration = 1.0f;
  options.Delay = 0.2f;
  options.ControlPoint = {0, 2};  // control point (2, 2)
  std::vector<Vec2> points;
  bool done = false;
  // The handlers go in before the tween is made, since BezierMove builds the tween from these
  // options.
  options.CurPos = [&](Vec2 p) { points.push_back(p); };
  options.OnDone = [&] { done = true; };
  auto tween = ZTweenFactory::BezierMove(options);
  tween->Run(0.3f);  // the delay
  EXPECT_TRUE(points.empty());
  // The 0.1 s past the delay is dropped, so the tween stands at 0.5 and the point is the curve's
  // top: half of the control point's height, y = 1.
  tween->Run(0.5f);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_FLOAT_EQ(points[0].x, 2.0f);
  EXPECT_FLOAT_EQ(points[0].y, 1.0f);
  tween->Run(0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(points.back(), Vec2(4, 0));
}

}  // namespace
