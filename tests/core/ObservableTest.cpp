/*
 * Pins down how values reach subscribers and what callbacks may do while a broadcast runs. A raise
 * walks the callbacks that were listed when it began, so additions and plain removals take effect
 * from the next raise, while ending a scoped subscription silences its callback immediately. The
 * tests record calls in a log or counter and compare order as well as number. The last group
 * drives observables through a conditional, which compares offered values with the current ones
 * and passes on at most one change per check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ZConditional.h"
#include "core/ZObservable.h"

using Zelmo::Generic::ZConditional;
using Zelmo::Generic::ZEvent;
using Zelmo::Generic::ZObservable;
using Zelmo::Generic::ZScopedSubscription;
using Zelmo::Generic::ZSubscription;

namespace {

// Writes its name and the value as one entry, such as a1, so the log shows who was called, with
// what and in which order. It does not own the log.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnValue(const int& v) { log->push_back(name + std::to_string(v)); }
};

// A subscriber hears nothing of the current 5 on subscribing. Next(5) is delivered although the
// value stays the same, so callers that want changes only must compare first.
TEST(ZObservable, SubscribingNotifiesNobodyAndNextNotifiesEvenWhenUnchanged) {
  ZObservable<int> value(5);
  std::vector<int> seen;
  value.Subscribe([&](const int& v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  value.Next(5);
  EXPECT_EQ(seen, (std::vector<int>{5}));
}

// Two owners subscribed as a, b, a.
class OwnerSubscriptions : public ::testing::Test {
 protected:
  void SetUp() override {
    value.Subscribe(&a, &Listener::OnValue);
    value.Subscribe(&b, &Listener::OnValue);
    value.Subscribe(&a, &Listener::OnValue);
  }
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  // Declared last and so destroyed first, while the listeners it points to still exist.
  ZObservable<int> value{0};
};

TEST_F(OwnerSubscriptions, RunInOrderAndDuplicatesRunTwice) {
  value.Next(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST_F(OwnerSubscriptions, UnsubscribeByOwnerAndMethodRemovesTheLastOccurrence) {
  // Takes away one of the two entries of a, not both, which is why a2 still appears once below.
  value.Unsubscribe(&a, &Listener::OnValue);
  value.Unsubscribe(&b, &Listener::OnValue);
  value.Unsubscribe(&b, &Listener::OnValue);  // none left: nothing happens
  value.Next(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
}

TEST(ZObservable, HandleRemovesExactlyItsOwnCallback) {
  ZObservable<int> value(0);
  std::vector<std::string> log;
  auto first = value.Subscribe([&](const int&) { log.push_back("first"); });
  value.Subscribe([&](const int&) { log.push_back("second"); });
  // Lambdas cannot be found by owner and method, so the handle is the way to remove one of them
  // alone.
  first.Unsubscribe();
  first.Unsubscribe();  // twice is harmless
  value.Next(1);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST(ZObservable, RemovalDuringABroadcastCountsFromTheNextOne) {
  ZObservable<int> value(0);
  std::vector<std::string> log;
  // Declared before the first callback, which captures it by reference; it gets its real handle
  // below, before any broadcast.
  ZSubscription second;
  value.Subscribe([&](const int&) {
    log.push_back("first");
    // The second callback is still called in this broadcast, because the raise walks the list as
    // it was at the start. Code that needs it silenced at once needs the scoped subscription
    // tested further down.
    second.Unsubscribe();
  });
  second = value.Subscribe([&](const int&) { log.push_back("second"); });
  value.Next(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  value.Next(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(ZObservable, AdditionDuringABroadcastCountsFromTheNextOne) {
  ZObservable<int> value(0);
  int added = 0;
  bool once = false;
  value.Subscribe([&](const int&) {
    // Subscribes while the raise is walking the list. The flag keeps it to one addition, so
    // Next(2) counts exactly 1.
    if (!once) value.Subscribe([&](const int&) { ++added; });
    once = true;
  });
  value.Next(1);
  EXPECT_EQ(added, 0);
  value.Next(2);
  EXPECT_EQ(added, 1);
}

TEST(ZObservable, NestedNextRunsFirstAndTheOuterRestKeepsTheOuterValue) {
  ZObservable<int> value(0);
  std::vector<std::string> log;
  value.Subscribe([&](const int& v) {
    log.push_back("a" + std::to_string(v));
    // The nested broadcast completes inside the first callback, giving a2 and b2, and then the
    // outer one goes on with b1. At that point the argument is 1 while Value() is already 2, so a
    // subscriber that reads Value() sees a newer value than it was passed. The test for 1 ends the
    // recursion.
    if (v == 1) value.Next(2);
  });
  value.Subscribe([&](const int& v) { log.push_back("b" + std::to_string(v)); });
  value.Next(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
  EXPECT_EQ(value.Value(), 2);
}

// A raise keeps what it walks even when a callback destroys the event, and the next raise of a
// new event still sees its own callbacks only.
TEST(ZEvent, ACallbackMayDestroyTheEventItIsRaisedFrom) {
  auto event = std::make_unique<ZEvent<int>>();
  std::vector<std::string> log;
  event->Add([&](int v) {
    log.push_back("first" + std::to_string(v));
    // Destroys the event while its Invoke is still on the stack; the second callback must
    // nevertheless run with the value 1.
    event.reset();
  });
  event->Add([&](int v) { log.push_back("second" + std::to_string(v)); });
  event->Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1"}));
  EXPECT_EQ(event, nullptr);
}

// An event gets its subscriber list with the first subscriber: before that, and after its list
// moved to another event, raising, removing and clearing do nothing, and it takes subscribers
// again; a handle follows its callback into the event that took the list.
TEST(ZEvent, AnEventWithoutSubscribersOrMovedFromStaysUsable) {
  struct Owner {
    int calls = 0;
    void On(int) { ++calls; }
  } owner;
  ZEvent<int> fresh;
  fresh.Invoke(1);
  fresh.Remove(&owner, &Owner::On);
  fresh.Clear();
  EXPECT_TRUE(fresh.Empty());
  EXPECT_EQ(fresh.Count(), 0u);

  std::vector<std::string> log;
  ZSubscription handle = fresh.Add([&](int v) { log.push_back("moved" + std::to_string(v)); });
  ZEvent<int> taker(std::move(fresh));
  // Using the moved-from event is intended: its list went to the other event, so this raise
  // reaches nobody.
  fresh.Invoke(2);
  fresh.Remove(&owner, &Owner::On);
  EXPECT_TRUE(fresh.Empty());
  fresh.Add(&owner, &Owner::On);
  fresh.Invoke(3);
  taker.Invoke(4);
  // The one call comes from Invoke(3). The raises of 1 and 2 came before the owner was added, and
  // 4 went to the other event.
  EXPECT_EQ(owner.calls, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"moved4"}));
  handle.Unsubscribe();
  taker.Invoke(5);
  EXPECT_EQ(log, (std::vector<std::string>{"moved4"}));
  EXPECT_TRUE(taker.Empty());
}

TEST(ZObservable, ClearDropsSubscribersAndKeepsTheValue) {
  ZObservable<std::string> value("x");
  int calls = 0;
  value.Subscribe([&](const std::string&) { ++calls; });
  // Removes the callbacks but not the value, and later calls of Next still store theirs.
  value.Clear();
  value.Next("y");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(value.Value(), "y");
}

// The second subscriber's owner is destroyed mid-broadcast, while still listed or after the
// list was cleared (a removed callback would otherwise still run this time): it is not called.
TEST(ZScopedSubscription, AnEndedOwnerIsNotCalledEvenByARunningBroadcast) {
  for (bool clearFirst : {false, true}) {
    ZObservable<int> value(0);
    std::vector<std::string> log;
    auto scoped = std::make_unique<ZScopedSubscription>();
    value.Subscribe([&](const int&) {
      log.push_back("first");
      if (clearFirst) value.Clear();
      // Ends the second subscriber's owner in mid-broadcast. Unlike a plain Unsubscribe this must
      // also stop the pending call, since the callback may refer to things that die with the
      // owner.
      scoped.reset();
    });
    *scoped = value.Subscribe([&](const int&) { log.push_back("second"); });
    value.Next(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"})) << "cleared first: " << clearFirst;
    // Without the clear, the first callback is the one left; with it the list is empty.
    EXPECT_EQ(value.SubscriberCount(), clearFirst ? 0u : 1u);
  }
}

TEST(ZScopedSubscription, OutlivingTheEventIsSafe) {
  ZScopedSubscription scoped;
  {
    // The event dies at the end of this block, before the subscription. The handle must notice
    // that, so that Reset and later its destructor find nothing to remove.
    ZEvent<> event;
    scoped = event.Add([] {});
    EXPECT_TRUE(scoped.IsValid());
  }
  EXPECT_FALSE(scoped.IsValid());
  scoped.Reset();
}

// Both observables start at 1. The first Check(2, 2) updates just the first of them, the second
// check finds it equal and moves on to the other, and the third finds no difference. A caller with
// several changes therefore needs several checks to pass them all on.
TEST(ZConditional, UpdatesOnlyTheFirstDifferenceEachCheck) {
  auto first = std::make_shared<ZObservable<int>>(1);
  auto second = std::make_shared<ZObservable<int>>(1);
  ZConditional<int> conditional(first, second);
  int changes = 0;
  conditional.OnChange = [&] { ++changes; };

  conditional.Check(2, 2);
  EXPECT_EQ(first->Value(), 2);
  EXPECT_EQ(second->Value(), 1);
  EXPECT_EQ(changes, 1);

  conditional.Check(2, 2);
  EXPECT_EQ(second->Value(), 2);
  EXPECT_EQ(changes, 2);

  conditional.Check(2, 2);
  EXPECT_EQ(changes, 2);
}

TEST(ZConditional, AWrongNumberOfValuesChangesNothing) {
  auto only = std::make_shared<ZObservable<int>>(1);
  ZConditional<int> conditional(only);
  int changes = 0;
  conditional.OnChange = [&] { ++changes; };
  // Two values for one observable: the whole check is dropped, and the leading 3 is not applied
  // either.
  conditional.Check(std::vector<int>{3, 4});
  EXPECT_EQ(only->Value(), 1);
  EXPECT_EQ(changes, 0);
}

TEST(ZConditional, NotifiesTheObservablesSubscribers) {
  auto size = std::make_shared<ZObservable<int>>(1);
  std::vector<int> seen;
  size->Subscribe([&](const int& v) { seen.push_back(v); });
  ZConditional<int> conditional(size);
  // The change goes through the observable's own broadcast, so its subscribers hear the 7 without
  // knowing of the conditional.
  conditional.Check(7);
  EXPECT_EQ(seen, (std::vector<int>{7}));
}

}  // namespace
