#include <gtest/gtest.h>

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

}  // namespace
