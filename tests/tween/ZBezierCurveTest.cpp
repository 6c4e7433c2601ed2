/*
 * Steps a quadratic curve through Update and watches the point, the time fraction and the start
 * and done events, then checks the static cubic formula by itself. Update returns true during the
 * delay and the flight, and false from the tick that passes the duration onwards. That last tick
 * still reports the end point before done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween/ZBezierCurve.h"

namespace {
using engine::Vec2;
using Zelmo::Tween::ZBezierCurve;

TEST(ZBezierCurveTest, ZeroDelayStartsAndReportsAPointOnTheFirstUpdate) {
  // The order is start, end, control point, duration, delay. OnStart waits for the first Update
  // even without a delay, so handlers set after construction do not miss it.
  ZBezierCurve curve({0, 0}, {2, 0}, {1, 2}, 1.0f, 0.0f);
  std::vector<Vec2> points;
  std::vector<float> times;
  int starts = 0, dones = 0;
  curve.Cur = [&](Vec2 p) { points.push_back(p); };
  curve.Time = [&](float t) { times.push_back(t); };
  curve.OnStart = [&] { ++starts; };
  curve.OnDone = [&] { ++dones; };
  EXPECT_TRUE(curve.Update(0.5f));
  EXPECT_EQ(starts, 1);
  ASSERT_EQ(points.size(), 1u);
  // The control point is absolute: 0.25 (0, 0) + 0.5 (1, 2) + 0.25 (2, 0).
  EXPECT_FLOAT_EQ(points[0].x, 1.0f);
  EXPECT_FLOAT_EQ(points[0].y, 1.0f);
  EXPECT_TRUE(curve.Update(0.5f));   // exactly at the duration: still moving
  EXPECT_FALSE(curve.Update(0.1f));  // past it: the end point, then done
  EXPECT_EQ(points.back(), Vec2(2, 0));
  EXPECT_EQ(times, (std::vector<float>{0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(dones, 1);
  EXPECT_FALSE(curve.Update(0.1f));
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(starts, 1);
}

TEST(ZBezierCurveTest, DelayWaitsThenGoesOnWithTheSameTick) {
  ZBezierCurve curve({0, 0}, {4, 0}, {2, 0}, 1.0f, 0.5f);
  std::vector<float> times;
  curve.Time = [&](float t) { times.push_back(t); };
  EXPECT_TRUE(curve.Update(0.3f));
  EXPECT_TRUE(times.empty());
  EXPECT_TRUE(curve.Update(0.3f));  // passes the delay and moves by the whole 0.3 s
  ASSERT_EQ(times.size(), 1u);
  // Neither the 0.1 s surplus nor nothing: the tick that ends the delay counts in full, so the
  // flight runs up to one tick ahead of its nominal start.
  EXPECT_FLOAT_EQ(times[0], 0.3f);
}

TEST(ZBezierCurveTest, DoneCallbackMayDropTheCurve) {
  auto curve = std::make_unique<ZBezierCurve>(Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}, 0.1f, 0.0f);
  // The curve is deleted inside its own Update, which therefore may not use a member once OnDone
  // has been called.
  curve->OnDone = [&] { curve.reset(); };
  curve->Update(0.2f);
  EXPECT_EQ(curve, nullptr);
}

TEST(ZBezierCurveTest, CubicPassesThroughItsEndsAndItsMiddle) {
  // Four corners of a square: the curve touches just the first and last and is pulled towards the
  // two between them.
  Vec2 p0{0, 0}, p1{0, 3}, p2{3, 3}, p3{3, 0};
  EXPECT_EQ(ZBezierCurve::Cubic(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(ZBezierCurve::Cubic(p0, p1, p2, p3, 1), p3);
  // (1/8) p0 + (3/8) p1 + (3/8) p2 + (1/8) p3
  Vec2 mid = ZBezierCurve::Cubic(p0, p1, p2, p3, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 1.5f);
  EXPECT_FLOAT_EQ(mid.y, 2.25f);
}

}  // namespace
