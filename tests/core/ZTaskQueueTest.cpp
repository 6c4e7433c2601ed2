/*
 * Drives ZTaskQueue by calling UpdateSystem by hand with fixed time steps, and checks when steps
 * run, what progress is published and which lists are accepted. The fixture's steps append their
 * names to one list, and a subscriber writes each progress value to another as "run/total".
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ZTaskQueue.h"

namespace {
using Zelmo::CapacityData;
using Zelmo::Tasks::ZTaskQueue;

// A queue whose Load queues the steps at once.
struct DirectQueue : ZTaskQueue {
  void Load(Tasks tasks) override { AddTasks(std::move(tasks)); }
};

class ZTaskQueueTest : public ::testing::Test {
 protected:
  ZTaskQueueTest() {
    // Progress starts as null and the handler reads p without a check, so this relies on Subscribe
    // not passing that first null on.
    queue.Progress().Subscribe([this](const std::shared_ptr<CapacityData>& p) {
      published.push_back(std::to_string(p->Cur()) + "/" + std::to_string(p->Max()));
    });
  }
  ZTaskQueue::Task Step(const std::string& name, float start = 0, float end = 0) {
    return {[this, name] { ran.push_back(name); }, start, end};
  }
  // The number of UpdateSystem calls until something more has run (0 when nothing did).
  int CallsUntilRun(float dt, int limit = 20) {
    std::size_t before = ran.size();
    for (int i = 1; i <= limit; ++i) {
      queue.UpdateSystem(dt);
      // The call that ran the step is counted too, so the result starts at 1 and 0 is free to mean
      // that nothing ran.
      if (ran.size() > before) return i;
    }
    return 0;
  }

  DirectQueue queue;
  std::vector<std::string> ran;
  std::vector<std::string> published;
};

TEST_F(ZTaskQueueTest, EachDelayTakesAtLeastOneTickAfterTheTimerIsMade) {
  queue.Load({Step("a"), Step("b", 0.5f, 0.5f)});
  EXPECT_EQ(CallsUntilRun(0.3f), 3);  // make the timer, pass 0, pass 0
  // make the timer, 0.3, 0.6 (start passed), 0.3, 0.6 (end passed)
  EXPECT_EQ(CallsUntilRun(0.3f), 5);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ZTaskQueueTest, PublishesTheCountRunAndIsBusyUntilTheLastStep) {
  EXPECT_EQ(queue.Progress().Value(), nullptr);
  queue.Load({Step("a"), Step("b")});
  EXPECT_TRUE(queue.IsBusy());
  EXPECT_EQ(published, (std::vector<std::string>{"0/2"}));
  CallsUntilRun(0.1f);
  EXPECT_TRUE(queue.IsBusy());
  CallsUntilRun(0.1f);
  EXPECT_FALSE(queue.IsBusy());
  EXPECT_EQ(published, (std::vector<std::string>{"0/2", "1/2", "2/2"}));
  EXPECT_TRUE(queue.Progress().Value()->IsFull());
}

TEST_F(ZTaskQueueTest, StepsOfferedWhileStepsAreQueuedAreDropped) {
  queue.Load({Step("a")});
  queue.Load({Step("late1"), Step("late2")});
  EXPECT_EQ(published, (std::vector<std::string>{"0/1"}));
  // A step without delays takes three calls, so ten would have been enough to show late1 and late2
  // had they been queued.
  for (int i = 0; i < 10; ++i) queue.UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
  // Once the queue is empty a new list is accepted.
  queue.Load({Step("next")});
  EXPECT_EQ(CallsUntilRun(0.1f), 3);
  EXPECT_EQ(ran.back(), "next");
}

TEST_F(ZTaskQueueTest, AnEmptyListIsFullAtOnceAndLeavesTheQueueIdle) {
  queue.Load({});
  EXPECT_EQ(published, (std::vector<std::string>{"0/0"}));
  EXPECT_TRUE(queue.Progress().Value()->IsFull());
  EXPECT_FALSE(queue.IsBusy());
}

TEST_F(ZTaskQueueTest, AStepMayOfferMoreStepsWhichAreDroppedWhileItIsQueued) {
  // The callback offers a list to the queue that is still running it. The list is refused and b is
  // untouched; ten calls would have left room for "inner" as a third step.
  queue.Load({ZTaskQueue::Task([this] { queue.Load({Step("inner")}); }, 0, 0), Step("b")});
  for (int i = 0; i < 10; ++i) queue.UpdateSystem(0.1f);
  EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
}

}  // namespace
