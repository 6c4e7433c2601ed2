/*
 * Checks the timers at their boundaries: reaching the duration exactly, passing it, restarting,
 * and callbacks that alter or destroy the timer that called them. The plain timer just counts and
 * goes on past its maximum. The observable one reports progress capped at 1 and completes once per
 * cycle, and the periodic one restarts itself until its repeat count is used up. In all of them a
 * duration is over when the time passes it, not when it is reached, which is why many ticks here
 * are slightly longer than the duration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObservableTimer.h"
#include "core/PeriodicTimer.h"
#include "core/Timer.h"

using Zelmo::Chrono::ObservableTimer;
using Zelmo::Chrono::PeriodicTimer;
using Zelmo::Chrono::Timer;
using Zelmo::Chrono::TimerData;

namespace {

TEST(Timer, RunsWhileAtOrBelowMaxAndKeepsCountingAfter) {
  // The second number scales the ticks: 0.25 at a speed of 2 adds 0.5.
  Timer timer(TimerData(1.0f, 2.0f));
  EXPECT_TRUE(timer.UpdateTimer(0.25f));   // 0.5
  EXPECT_TRUE(timer.UpdateTimer(0.25f));   // exactly 1
  EXPECT_FALSE(timer.UpdateTimer(0.25f));  // 1.5, not capped
  EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 1.5f);
  // Time left is the maximum minus the elapsed time, 1 - 1.5, so it turns negative after the end,
  // just as the percentage exceeds 1.
  EXPECT_FLOAT_EQ(timer.GetDeltaTime(), -0.5f);
  EXPECT_FLOAT_EQ(timer.GetPercentage(), 1.5f);
}

TEST(Timer, KeepsItsOwnCopyOfTheData) {
  TimerData data(5.0f);
  Timer timer(data);
  data.Max = 1;
  timer.UpdateTimer(2);
  // 5 - 2 = 3; a timer that shared the caller's data would see the new maximum and give 1 - 2 =
  // -1.
  EXPECT_FLOAT_EQ(timer.GetDeltaTime(), 3.0f);
}

TEST(Timer, AddTimeGivesSecondsBackWithinTheTimersLength) {
  struct Case {
    float given, expectedElapsed;
  };
  // 3 s of 5 have elapsed, and a positive amount reduces that. Giving 10 would lead to -7 and
  // stops at 0, giving -10 would lead to 13 and stops at 5, and 1 and -1 lead to 2 and 4.
  for (Case c : {Case{10, 0}, Case{-10, 5}, Case{1, 2}, Case{-1, 4}}) {
    Timer timer(5.0f);
    timer.UpdateTimer(3);
    timer.AddTime(c.given);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), c.expectedElapsed) << "AddTime(" << c.given << ")";
  }
}

// An observable timer with its progress and completions recorded.
class ObservableTimerTest : public ::testing::Test {
 protected:
  // Fills both callback slots, replacing what was there, so a test that needs its own OnDone must
  // set it after this call.
  void Watch(ObservableTimer& timer) {
    timer.Progress = [this](float p) { progress.push_back(p); };
    timer.OnDone = [this] { ++done; };
  }
  std::vector<float> progress;
  int done = 0;
};

TEST_F(ObservableTimerTest, ReportsOneOnTheDurationAndFinishesOnlyWhenPassingIt) {
  ObservableTimer timer(1.0f);
  Watch(timer);
  EXPECT_TRUE(timer.UpdateTimer(0.5f));
  EXPECT_TRUE(timer.UpdateTimer(0.5f));
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(timer.UpdateTimer(0.1f));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(timer.UpdateTimer(0.1f));  // finished: nothing more
  // The second entry is the tick that lands exactly on the duration, without completing. The third
  // is the passing tick, 1.1 s capped to 1. The fourth tick adds nothing.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f, 1.0f}));
  EXPECT_EQ(done, 1);
}

TEST_F(ObservableTimerTest, ZeroDurationCompletesOnTheFirstPositiveTick) {
  ObservableTimer timer(0.0f);
  Watch(timer);
  EXPECT_FALSE(timer.UpdateTimer(0.016f));
  EXPECT_EQ(done, 1);
  // Progress for a duration of zero is a plain 1, not the result of a division by zero.
  EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

TEST_F(ObservableTimerTest, ResetFromOnDoneStartsANewCycleFromZero) {
  ObservableTimer timer(1.0f);
  Watch(timer);
  int resets = 0;
  timer.OnReset = [&] { ++resets; };
  timer.OnDone = [&] {
    ++done;
    timer.Reset();
  };
  // Returns false because a cycle ended in this tick, although the callback has already restarted
  // the timer. The 0.7 s beyond the duration is not carried over, so the next tick reports 0.25.
  EXPECT_FALSE(timer.UpdateTimer(1.7f));  // the overrun is discarded
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_TRUE(timer.UpdateTimer(0.25f));
  EXPECT_EQ(progress, (std::vector<float>{1.0f, 0.25f}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(resets, 1);
}

TEST_F(ObservableTimerTest, ResetWithADurationRestartsAFinishedTimer) {
  ObservableTimer timer(0.5f);
  Watch(timer);
  timer.UpdateTimer(1);
  timer.Reset(2.0f);
  EXPECT_TRUE(timer.UpdateTimer(1));
  // The new duration replaces the old one: 1 s of 2 is 0.5, where the former 0.5 s would already
  // be over.
  EXPECT_FLOAT_EQ(progress.back(), 0.5f);
}

TEST_F(ObservableTimerTest, OnDoneMayClearItself) {
  ObservableTimer timer(0.1f);
  timer.OnDone = [&] {
    ++done;
    // Empties the slot whose callable is running at this moment, so the raise has to keep that
    // callable alive until it returns.
    timer.OnDone = nullptr;
  };
  timer.UpdateTimer(1);
  EXPECT_EQ(done, 1);
}

// A callable that counts its copies: a raise must run the callback where it is, without copying
// it (a copy of a lambda with captures allocates, tick after tick).
struct CopyCounting {
  int* copies;
  int* calls;
  CopyCounting(int* copies, int* calls) : copies(copies), calls(calls) {}
  CopyCounting(const CopyCounting& other) : copies(other.copies), calls(other.calls) { ++*copies; }
  // Has to be declared, because the copy constructor above suppresses the implicit move; moves
  // would otherwise fall back to copying and be counted.
  CopyCounting(CopyCounting&&) noexcept = default;
  void operator()(float) const { ++*calls; }
};

TEST_F(ObservableTimerTest, TicksRunTheProgressCallbackWithoutCopyingIt) {
  int copies = 0, calls = 0;
  ObservableTimer timer(1.0f);
  timer.Progress = CopyCounting(&copies, &calls);
  // Storing the callable may copy it, so counting starts here. Ten ticks of 0.01 s stay far below
  // the duration, which leaves just progress calls to measure.
  copies = 0;
  for (int i = 0; i < 10; ++i) timer.UpdateTimer(0.01f);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(copies, 0);
}

// What a callback may do to its own slot or its timer while it runs, and what is left afterwards.
TEST_F(ObservableTimerTest, ACallbackMayReplaceClearOrDestroyWhatRaisedIt) {
  struct Case {
    const char* does;
    std::function<void(std::unique_ptr<ObservableTimer>&)> onDone;
    bool timerLeft;
    // Counts the original callback alone. A replacement adds to its own counter instead, so that
    // case expects 0 here and 1 there.
    int laterCalls;  // calls of OnDone over one more cycle (Reset and finish)
  };
  int replaced = 0;
  const Case cases[] = {
      {"nothing", [](auto&) {}, true, 1},
      {"replaces itself", [&](auto& t) { t->OnDone = [&] { ++replaced; }; }, true, 0},
      {"clears itself", [](auto& t) { t->OnDone = nullptr; }, true, 0},
      {"destroys its timer", [](auto& t) { t.reset(); }, false, 0},
      {"resets its timer", [](auto& t) { t->Reset(); }, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.does);
    replaced = 0;
    int calls = 0;
    auto timer = std::make_unique<ObservableTimer>(0.5f);
    // Holds its own copy of the action and reaches the timer through the test's pointer, so an
    // action can reset that pointer. The call is counted first, and nothing is touched after the
    // action returns.
    timer->OnDone = [&, onDone = c.onDone] {
      ++calls;
      onDone(timer);
    };
    timer->UpdateTimer(1);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(timer != nullptr, c.timerLeft);
    if (!timer) continue;
    // A finished timer ignores ticks, so a new cycle has to be started before asking what the slot
    // still calls.
    timer->Reset();
    timer->UpdateTimer(1);
    EXPECT_EQ(calls - 1, c.laterCalls);
    EXPECT_EQ(replaced, c.does == std::string("replaces itself") ? 1 : 0);
  }
}

TEST(PeriodicTimer, FiresItsRepeatCountOneDurationApart) {
  struct Case {
    int repeat;
    float seconds;
    int expectedCalls;
  };
  for (Case c : {Case{2, 5, 2}, Case{0, 5, 0}, Case{-1, 5, 4}, Case{3, 2.5f, 2}}) {
    int calls = 0;
    PeriodicTimer timer(1.0f, c.repeat, [&] { ++calls; });
    // A tick of 1.01 s passes the 1 s duration, so each tick ends one period. Four ticks fit in 5
    // s, since a fifth would reach 5.05, and two fit in 2.5 s. Repeat -1 sets no limit and fires
    // on all four, while 3 within 2.5 s gets no further than 2.
    for (float t = 0; t + 1.01f <= c.seconds + 1e-4f; t += 1.01f) timer.Update(1.01f);
    EXPECT_EQ(calls, c.expectedCalls) << "repeat " << c.repeat << " over " << c.seconds << " s";
  }
}

TEST(PeriodicTimer, FinishesSilentlyOneDurationAfterItsLastCall) {
  int calls = 0;
  PeriodicTimer timer(1.0f, 1, [&] { ++calls; });
  EXPECT_FALSE(timer.Update(1.5f));  // first period: the call, then restarted
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_FALSE(timer.Update(1.5f));  // second period: silent, finished
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(calls, 1);
  // Completed counts periods, not calls: the silent last period is included, so one repeat gives
  // 2. Update returned false both times, so IsRunning is what tells a restart from the end.
  EXPECT_EQ(timer.Completed(), 2);
}

// An owner may drop its timer from the callback (its job is done); nothing of the timer may be
// touched after that.
TEST(PeriodicTimer, CallbackMayDestroyItsTimer) {
  int calls = 0;
  std::unique_ptr<PeriodicTimer> timer;
  timer = std::make_unique<PeriodicTimer>(1.0f, [&] {
    ++calls;
    timer.reset();
  });
  // A plain pointer, because the owning one is already null when Update returns.
  PeriodicTimer* ticked = timer.get();
  EXPECT_FALSE(ticked->Update(1.5f));
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
