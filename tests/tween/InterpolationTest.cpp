/*
 * Feeds tweens, chains of tweens and the plain interpolation models with hand-picked tick lengths,
 * without a world or a running clock. A tween starts itself in its constructor unless its last
 * argument is false; after that Run advances it and raises OnLerp, then OnDone at the end. Run
 * returns true only while values are still to come, so it is false during the delay, on the
 * finishing tick and afterwards. A sequence passes its steps' values on through one OnLerp, and
 * its Update still returns true on the tick that finishes it. Where order matters, values and
 * events go into one text list, so a single comparison checks both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tween/InterpolationSequence.h"
#include "tween/Interpolations.h"
#include "tween/LerpModels.h"

namespace {
using namespace Zelmo::Tween;
using engine::Vec2;

// Records everything a float tween raises, in order, as text: "5" for a value, "start", "done".
struct Recorder {
  std::vector<std::string> events;
  // The handlers capture this, so the recorder has to stay in place for as long as the tween is
  // run. Handlers set earlier on the tween are replaced.
  template <class Tween>
  void Attach(Tween& tween) {
    tween.OnLerp = [this](float v) { events.push_back(Format(v)); };
    tween.OnStart = [this] { events.push_back("start"); };
    tween.OnDone = [this] { events.push_back("done"); };
  }
  // %g keeps six significant digits, so 10.0f becomes "10" and a rounding error such as 6.0000002
  // still compares equal to "6".
  static std::string Format(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }
  // Hands the list over and leaves an empty one behind, so each check sees just what was raised
  // since the one before.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST(InterpolationTest, ReachesEndThenRaisesDoneOnTheTickPastTheDuration) {
  InterpolationFloat tween(0, 10, 1.0f, 0.0f);
  Recorder rec;
  rec.Attach(tween);
  EXPECT_TRUE(tween.Run(0.5f));
  EXPECT_TRUE(tween.Run(0.5f));  // exactly on the duration: still running
  EXPECT_EQ(rec.Take(), (Events{"5", "10"}));
  // The end test is strict: 1.0 s is not past the duration, 1.1 s is. The finishing tick reports
  // the end value again before done, so a listener gets 10 twice.
  EXPECT_FALSE(tween.Run(0.1f));
  EXPECT_EQ(rec.Take(), (Events{"10", "done"}));
  EXPECT_FALSE(tween.Run(0.1f));
  EXPECT_TRUE(rec.Take().empty());
  EXPECT_FLOAT_EQ(tween.Time().Value(), 1.0f);
  EXPECT_EQ(tween.Percent().Value(), 100);
}

TEST(InterpolationTest, DelayEndsWithStartAndNoValueAndDiscardsItsSurplus) {
  InterpolationFloat tween(0, 10, 1.0f, 0.2f);
  Recorder rec;
  rec.Attach(tween);
  EXPECT_FALSE(tween.Run(0.1f));
  EXPECT_TRUE(rec.Take().empty());
  EXPECT_FALSE(tween.Run(0.3f));  // passes the delay by 0.2 s, which is lost
  EXPECT_EQ(rec.Take(), (Events{"start"}));
  // Had the 0.2 s surplus been carried over, this tick would stand at 0.7 s and report 7 instead
  // of 5.
  EXPECT_TRUE(tween.Run(0.5f));
  EXPECT_EQ(rec.Take(), (Events{"5"}));
}

TEST(InterpolationTest, StartCallbackSetAfterAutoPlayMissesTheFirstRun) {
  // Auto play starts the tween inside the constructor, before a handler can be attached, so no
  // "start" is recorded. Code that needs OnStart without a delay must pass false and call Start
  // itself.
  InterpolationFloat autoPlayed(std::make_shared<Timing>(1.0f), 0, 1);
  Recorder rec;
  rec.Attach(autoPlayed);
  autoPlayed.Run(0.5f);
  EXPECT_EQ(rec.Take(), (Events{"0.5"}));

  InterpolationFloat manual(std::make_shared<Timing>(1.0f), 0, 1, false);
  rec.Attach(manual);
  EXPECT_FALSE(manual.Run(0.5f));  // never started
  EXPECT_TRUE(rec.Take().empty());
  manual.Start();
  EXPECT_EQ(rec.Take(), (Events{"start"}));
}

struct RepeatCase {
  // The number of extra passes after the first; a negative number repeats for ever.
  int repeat;
  // Ticks of 1.1 s on a 1 s tween, so each one ends a whole pass.
  int ticks;
  Events expected;
};

// With repeat 2 the first two ticks each end a pass and report the start value 0, the third
// reports 10 and done, and the fourth raises nothing. These counted restarts raise no OnStart,
// unlike the endless ones.
TEST(InterpolationTest, RepeatsRestartFromTheStartDiscardingTheSurplus) {
  const std::vector<RepeatCase> cases = {
      {0, 2, {"start", "10", "done"}},
      {2, 4, {"start", "0", "0", "10", "done"}},
      // For ever: each restart is a new start with its OnStart.
      {-1, 3, {"start", "start", "0", "start", "0", "start", "0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("repeat " + std::to_string(c.repeat));
    InterpolationFloat tween(std::make_shared<Timing>(1.0f, c.repeat), 0, 10, false);
    Recorder rec;
    rec.Attach(tween);
    tween.Start();
    bool lastResult = true;
    // The counted cases have one tick more than passes, so their last Run comes after the end and
    // returns false; the endless one is still running.
    for (int i = 0; i < c.ticks; ++i) lastResult = tween.Run(1.1f);
    EXPECT_EQ(rec.Take(), c.expected);
    EXPECT_EQ(lastResult, c.repeat < 0);
  }
}

TEST(InterpolationTest, OvershootingCurveIsClampedInTheValueButNotInPercent) {
  // OutBack rises above 1 before it settles. Time and percent show that overshoot, while the value
  // is clamped to the range, so a listener on the percent must cope with more than 100.
  InterpolationFloat tween(std::make_shared<Timing>(1.0f, Easing::OutBack), 0, 10);
  float maxValue = 0;
  int maxPercent = 0;
  tween.OnLerp = [&](float v) { maxValue = std::max(maxValue, v); };
  tween.Percent().Subscribe([&](const int& p) { maxPercent = std::max(maxPercent, p); });
  for (int i = 0; i < 12; ++i) tween.Run(0.1f);
  EXPECT_FLOAT_EQ(maxValue, 10.0f);
  EXPECT_GT(maxPercent, 100);
}

// InBack first pulls back below 0. The clamp works at the lower end too, so the value rests at 2
// while time and percent turn negative.
TEST(InterpolationTest, InBackDipsBelowZeroInTimeWhileTheValueStaysAtFrom) {
  InterpolationFloat tween(std::make_shared<Timing>(1.0f, Easing::InBack), 2, 4);
  float value = -1;
  tween.OnLerp = [&](float v) { value = v; };
  tween.Run(0.2f);
  EXPECT_LT(tween.Time().Value(), 0.0f);
  EXPECT_LT(tween.Percent().Value(), 0);
  EXPECT_FLOAT_EQ(value, 2.0f);
}

// Time is the eased fraction, not seconds: InQuad at 0.5 gives 0.25. The finishing tick notifies
// 1.0 and 100 a second time although nothing changed, so observers cannot count on distinct
// values.
TEST(InterpolationTest, TimeAndPercentNotifyOnEveryAppliedTick) {
  InterpolationFloat tween(std::make_shared<Timing>(1.0f, Easing::InQuad), 0, 1);
  std::vector<float> times;
  std::vector<int> percents;
  tween.Time().Subscribe([&](const float& t) { times.push_back(t); });
  tween.Percent().Subscribe([&](const int& p) { percents.push_back(p); });
  tween.Run(0.5f);
  tween.Run(0.5f);
  tween.Run(0.5f);
  EXPECT_EQ(times, (std::vector<float>{0.25f, 1.0f, 1.0f}));
  EXPECT_EQ(percents, (std::vector<int>{25, 100, 100}));
}

TEST(InterpolationTest, RestartWhileRunningBeginsAgainAfterTheDelay) {
  auto timing = std::make_shared<Timing>(1.0f);
  InterpolationFloat tween(timing, 0, 10);
  Recorder rec;
  rec.Attach(tween);
  tween.Run(0.6f);
  timing->dly = 0.5f;  // the shared timing is read again at the next start
  // Start throws away the 0.6 s already played and waits for the new delay. The next 0.6 s passes
  // that 0.5 s delay, raises start and loses its surplus; the 0.5 s after it then reports 5.
  tween.Start();
  EXPECT_TRUE(tween.IsDelayed());
  EXPECT_FALSE(tween.Run(0.6f));
  EXPECT_TRUE(tween.Run(0.5f));
  EXPECT_EQ(rec.Take(), (Events{"6", "start", "5"}));
}

TEST(InterpolationTest, DoneCallbackMayDestroyTheTween) {
  auto tween = std::make_unique<InterpolationFloat>(0, 1, 0.5f);
  bool done = false;
  // The lambda deletes the tween that is calling it and then still writes done. That needs Run to
  // keep the callback alive by itself and to touch no member after the call.
  tween->OnDone = [&] {
    tween.reset();
    done = true;
  };
  tween->Run(0.6f);
  EXPECT_TRUE(done);
  EXPECT_EQ(tween, nullptr);
}

TEST(InterpolationTest, ZeroDurationFinishesOnTheFirstTick) {
  InterpolationFloat tween(0, 4, 0.0f);
  Recorder rec;
  rec.Attach(tween);
  // Zero elapsed is not past a zero duration, so one more tick is needed for done. The fraction is
  // taken as complete here instead of being divided by zero.
  EXPECT_TRUE(tween.Run(0.0f));  // not past the duration yet; reports the end
  EXPECT_FALSE(tween.Run(0.01f));
  EXPECT_EQ(rec.Take(), (Events{"4", "4", "done"}));
}

TEST(InterpolationTest, TypedTweensInterpolatePerComponent) {
  int i = -1;
  InterpolationInt ints(0, 3, 1.0f);
  ints.OnLerp = [&](int v) { i = v; };
  ints.Run(0.5f);
  EXPECT_EQ(i, 1);  // 1.5 truncated
  InterpolationInt negative(0, -3, 1.0f);
  negative.OnLerp = [&](int v) { i = v; };
  negative.Run(0.5f);
  EXPECT_EQ(i, -1);  // towards zero

  Vec2 v2;
  InterpolationVec2 vec2({0, 0}, {2, -4}, 1.0f);
  vec2.OnLerp = [&](Vec2 v) { v2 = v; };
  vec2.Run(0.25f);
  EXPECT_EQ(v2, Vec2(0.5f, -1.0f));

  engine::Vec3 v3;
  // The duration is 2 s, so a tick of 1 s stands half way.
  InterpolationVec3 vec3(std::make_shared<Timing>(2.0f), {0, 0, 0}, {2, 4, 8});
  vec3.OnLerp = [&](engine::Vec3 v) { v3 = v; };
  vec3.Run(1.0f);
  EXPECT_EQ(v3, engine::Vec3(1, 2, 4));

  engine::Color c;
  // Alpha is interpolated like the other channels.
  InterpolationColor color(std::make_shared<Timing>(1.0f), {0, 0, 0, 0}, {1, 0.5f, 0, 1});
  color.OnLerp = [&](engine::Color v) { c = v; };
  color.Run(0.5f);
  EXPECT_EQ(c, (engine::Color{0.5f, 0.25f, 0, 0.5f}));
}

using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

// With no steps there is nothing to tick, so the sequence counts as done from construction, and
// OnDone has no tick to be raised on.
TEST(InterpolationSequenceTest, EmptyIsDoneAtOnce) {
  FloatSequence seq({});
  EXPECT_TRUE(seq.IsDone());
  EXPECT_FALSE(seq.Update(0.1f));
}

TEST(InterpolationSequenceTest, StepEndForwardsItsLastValueAndStartsTheNextInTheSameUpdate) {
  FloatSequence seq(
      {std::make_shared<InterpolationFloat>(0, 1, 1.0f), std::make_shared<InterpolationFloat>(5, 7, 1.0f)});
  Events events;
  seq.OnLerp = [&](float v) { events.push_back(Recorder::Format(v)); };
  seq.OnDone = [&] { events.push_back("done"); };
  // The second step is started but not ticked with the 0.1 s left over; otherwise a value just
  // above 5 would follow the 1.
  EXPECT_TRUE(seq.Update(1.1f));
  EXPECT_EQ(events, (Events{"1"}));
  EXPECT_TRUE(seq.Update(1.1f));  // the tick on which the last step ends still returns true
  EXPECT_EQ(events, (Events{"1", "7", "done"}));
  EXPECT_FALSE(seq.Update(1.1f));
}

// The sequence takes over OnLerp and OnDone of its steps, so values reach the recorder through the
// sequence alone. OnStart is left in place, and each step still raises its own.
TEST(InterpolationSequenceTest, StepsLoseTheirOwnCallbacksButKeepOnStart) {
  auto first = std::make_shared<InterpolationFloat>(std::make_shared<Timing>(1.0f), 0, 1, false);
  auto second = std::make_shared<InterpolationFloat>(std::make_shared<Timing>(1.0f, 0.5f), 1, 0, false);
  Recorder own;
  // Attached before the sequence is built, because building it replaces the two handlers;
  // attaching afterwards would cut the steps off from the sequence.
  own.Attach(*first);
  own.Attach(*second);
  FloatSequence seq({first, second});
  Events values;
  seq.OnLerp = [&](float v) { values.push_back(Recorder::Format(v)); };
  seq.Update(0.5f);
  seq.Update(0.6f);  // ends the first step and starts the second (delayed)
  // The 0.6 s passes the second step's 0.5 s delay, so this update raises start and no value. The
  // next 0.5 s is half way from 1 back to 0.
  seq.Update(0.6f);  // ends the second step's delay
  seq.Update(0.5f);
  EXPECT_EQ(values, (Events{"0.5", "1", "0.5"}));
  EXPECT_EQ(own.Take(), (Events{"start", "start"}));
}

TEST(InterpolationSequenceTest, DoneCallbackMayRestartTheSequence) {
  FloatSequence seq({std::make_shared<InterpolationFloat>(0, 1, 1.0f)});
  int laps = 0;
  seq.OnDone = [&] {
    // Starting again from inside OnDone must survive the rest of the Update that raised it. Each
    // 1.1 s update ends one lap; the third lap does not restart, so the last two updates do
    // nothing.
    if (++laps < 3) seq.Start();
  };
  for (int i = 0; i < 5; ++i) seq.Update(1.1f);
  EXPECT_EQ(laps, 3);
  EXPECT_TRUE(seq.IsDone());
}

TEST(LerpModelTest, ClampedLinesAndTheBezierThroughTheMovedMidpoint) {
  Kuv::LerpFloatModel line(2, 4);
  // 2 + 0.25 x (4 - 2) = 2.5; outside 0 to 1 the fraction is clamped, so the two calls below
  // return the ends.
  EXPECT_FLOAT_EQ(line.Cur(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(line.Cur(1.5f), 4.0f);
  EXPECT_FLOAT_EQ(line.Cur(-1.0f), 2.0f);
  Kuv::LerpVec2Model vec({0, 0}, {2, 2});
  EXPECT_EQ(vec.Cur(2.0f), Vec2(2, 2));
  // The third argument moves the midpoint (1, 0) by (0, 1). At 0.5 the control point weighs one
  // half, which gives y = 0.5.
  Kuv::LerpBezierModel curve({0, 0}, {2, 0}, {0, 1});
  Vec2 mid = curve.Cur(0.5f);
  EXPECT_FLOAT_EQ(mid.x, 1.0f);
  EXPECT_FLOAT_EQ(mid.y, 0.5f);
  // t is not clamped: the control point is (1, 1), so y(2) = 2 (1 - 2) 2 = -4.
  EXPECT_FLOAT_EQ(curve.Cur(2.0f).y, -4.0f);
}

}  // namespace
