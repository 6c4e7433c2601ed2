#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/KuvScheduler.h"

namespace {

TEST(KuvSchedulerTest, FiresOncePerPeriodDiscardingTheSurplus) {
  Kuv::KuvScheduler scheduler(2.0f);
  std::vector<int> firedOn;
  int tick = 0;
  scheduler.OnReset = [&] { firedOn.push_back(tick); };
  for (tick = 1; tick <= 10; ++tick) scheduler.Tick(1.0f);
  EXPECT_EQ(firedOn, (std::vector<int>{3, 6, 9}));
}

TEST(KuvSchedulerTest, NotTickedMeansNotFired) {
  Kuv::KuvScheduler scheduler(0.5f);
  int fired = 0;
  scheduler.OnReset = [&] { ++fired; };
  scheduler.Tick(0.4f);
  EXPECT_EQ(fired, 0);
  scheduler.Tick(2.0f);  // one period however long the tick
  EXPECT_EQ(fired, 1);
}

// An owner may drop its scheduler from OnReset; the callback still runs to its end.
TEST(KuvSchedulerTest, OnResetMayDestroyItsScheduler) {
  auto scheduler = std::make_unique<Kuv::KuvScheduler>(1.0f);
  int fired = 0;
  scheduler->OnReset = [&] {
    scheduler.reset();
    ++fired;
  };
  Kuv::KuvScheduler* ticked = scheduler.get();
  ticked->Tick(1.5f);
  EXPECT_EQ(scheduler, nullptr);
  EXPECT_EQ(fired, 1);
}

}  // namespace
