// The customer spawner: counter places, call-ups, sorting, sending away and the wrap-up.
#include <gtest/gtest.h>

#include "CookFixture.h"
#include "cook/KuvCookCustomerSpawner.h"
#include "engine/SortingGroup.h"

namespace {

using testing_support::TestCustomer;
using Spawner = Kuv::Cook::KuvCookCustomerSpawner<TestCustomer>;

class Spawning : public testing_support::KitchenTest {
 protected:
  // Builds a spawner with fixed timings so that tests can predict arrivals: 1 s between call-ups
  // and 0.5 s for a walk. The default patience of 0.01 takes about 100 s to empty, at the rate
  // where 0.25 empties in 4 s, so customers leave by themselves only in tests that pass a larger
  // value.
  std::unique_ptr<Spawner> Make(int maxSpawn, float patience = 0.01f,
                                std::function<void(Spawner::InitOptions&)> tune = {}) {
    Spawner::InitOptions o;
    o.GameController = &game;
    o.CharacterConfig = &config;
    o.TemplateCustomer = TestCustomer::Template();
    o.ParentCustomer = world.CreateObject("Customers");
    o.MaxSpawn = maxSpawn;
    o.PatienceSpeed = Zelmo::RangeData(patience);
    o.DelayBetweenSpawn = Zelmo::RangeData(1);
    o.DurationMovement = Zelmo::RangeData(0.5f);
    o.DurationWalkIn = Zelmo::RangeData(0.5f);
    o.GetCharacterModel = [this] { return Kuv::CharacterBuilding::KChExtensions::GetRandomCharModel(config); };
    // Runs after the defaults are set and before the options are moved into the spawner, so a test
    // can override any of them here.
    if (tune) tune(o);
    auto spawner = std::make_unique<Spawner>(std::move(o));
    // An arrival is logged with the clock at the start of its frame, because Play advances the
    // clock after the world. The order is shown here so that tests find arrived customers
    // ordering.
    spawner->OnSpawn = [this](TestCustomer* c) {
      events.push_back("spawn");
      arrivals.push_back(clock);
      c->ShowOrder();
    };
    spawner->OnAngry = [this](TestCustomer*) { events.push_back("angry"); };
    spawner->OnIgnored = [this](TestCustomer*) { events.push_back("ignored"); };
    spawner->OnFinalized = [this] { events.push_back("finalized"); };
    return spawner;
  }
  // Frames of the world with the spawner ticked as its controller does: until the level is over.
  void Play(Spawner& spawner, float seconds) {
    // The step of 0.125 is exact in binary, so the sum does not drift: Play(1.125f) is nine
    // frames. The small slack guards the end of the loop against an extra frame.
    for (float t = 0; t < seconds - 1e-4f; t += 0.125f) {
      // Once the level is over the world still gets its frames, so customers already moving go on
      // without the spawner being ticked.
      if (!game.IsGameCompleteOrOver()) spawner.Update(0.125f);
      world.Frame(0.125f);
      clock += 0.125f;
    }
  }
  // Lists places in the order of CurCustomers, which is not left to right: a newcomer in a freed
  // place comes last.
  static std::vector<float> Places(const Spawner& s) {
    std::vector<float> places;
    for (TestCustomer* c : s.CurCustomers()) places.push_back(c->SpawnPos);
    return places;
  }
  static std::vector<int> Orders(const Spawner& s) {
    std::vector<int> orders;
    for (TestCustomer* c : s.CurCustomers()) orders.push_back(c->sortingGroup->sortingOrder);
    return orders;
  }
  int ObjectCount() {
    int n = 0;
    world.VisitAll(true, [&](const engine::SceneObject&) { return ++n, true; });
    return n;
  }
  std::vector<std::string> events;
  std::vector<float> arrivals;  // the clock at each customer's arrival at its place
  float clock = 0;              // seconds played
};

TEST_F(Spawning, CustomersFillThePlacesInOrderAndAFreedPlaceIsTakenAgain) {
  auto spawner = Make(3);
  EXPECT_EQ(spawner->Pool().size(), 4u);
  for (TestCustomer* c : spawner->Pool()) EXPECT_GT(std::fabs(c->Object().Position().x), 9.6f);
  spawner->Start();
  EXPECT_EQ(Places(*spawner), std::vector<float>{-4});  // at once
  Play(*spawner, 1.125f);
  EXPECT_EQ(Places(*spawner), (std::vector<float>{-4, 0}));
  Play(*spawner, 1.125f);
  EXPECT_EQ(Places(*spawner), (std::vector<float>{-4, 0, 4}));
  EXPECT_EQ(Orders(*spawner), (std::vector<int>{100, -1, -2}));

  TestCustomer* middle = spawner->CurCustomers()[1];
  ASSERT_TRUE(middle->IsOrdering());
  middle->OnIgnored();
  // While others wait, a leaving customer holds its place until it is out.
  EXPECT_EQ(Places(*spawner), (std::vector<float>{-4, 0, 4}));
  // Longer than the 0.5 s walk, so the customer is out by now. A SpawnPos of -1 means that it
  // holds no place.
  Play(*spawner, 0.75f);
  EXPECT_EQ(middle->SpawnPos, -1);
  EXPECT_EQ(Places(*spawner), (std::vector<float>{-4, 4}));
  Play(*spawner, 1.125f);
  EXPECT_EQ(Places(*spawner), (std::vector<float>{-4, 4, 0}));
  // The newcomer stands at the freed place 0 but is sorted at -3, next below the -2 of the third
  // customer, and does not take over the -1 of the one it replaces.
  EXPECT_EQ(spawner->CurCustomers().back()->sortingGroup->sortingOrder, -3);
}

// Everybody at the counter served one after the other: the next customer stands there before the
// last served one is gone, though the first still holds its place while it waves.
TEST_F(Spawning, TheNextCustomerArrivesBeforeTheCounterEmpties) {
  for (int maxSpawn : {1, 2}) {
    SCOPED_TRACE(maxSpawn);
    auto spawner = Make(maxSpawn);
    spawner->Start();
    Play(*spawner, 2.5f);
    // A copy, since the spawner's own list changes while the served customers leave and newcomers
    // join.
    const std::vector<TestCustomer*> served = spawner->CurCustomers();
    ASSERT_EQ(served.size(), static_cast<std::size_t>(maxSpawn));
    for (TestCustomer* c : served) {
      c->durationServed = Zelmo::RangeData(1);
      c->ClearOrder();
      spawner->ServeCustomer(c);
    }
    bool nextArrived = false;
    // Stops at the frame in which the last served customer gives up its place, so an arrival after
    // that cannot count. The limit of 20 frames, 2.5 s, exceeds the 1 s cheer plus the 0.5 s walk
    // and ends the loop if nobody leaves.
    for (int i = 0; i < 20 && served.back()->SpawnPos != -1; ++i) {
      Play(*spawner, 0.125f);
      for (TestCustomer* c : spawner->CurCustomers()) nextArrived |= c->IsOrdering();
    }
    EXPECT_EQ(served.back()->SpawnPos, -1);
    EXPECT_TRUE(nextArrived) << "someone new stands at the counter before the last served one is gone";
  }
}

// A quick player who empties the counter waits for the next customer when the level keeps call-ups
// apart; without a least delay the next one comes at once, and never later than the regular wait.
TEST_F(Spawning, ALeastDelayKeepsCallUpsApartEvenWhenTheCounterEmpties) {
  struct Case {
    float leastDelay;
    // The first customer is called at 0 and served at 1 s with a cheer of 0.25 s. With no least
    // delay the next arrives at about 1 + 0.25 + 0.5 = 1.75. A least delay of 5 gives 5 + 0.5 =
    // 5.5, and 12 is cut to the regular wait of 8, giving 8.5.
    float nextArrival;  // walk-ins take 0.5 s
  } cases[] = {{0, 1.75f}, {5, 5.5f}, {12, 8.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leastDelay);
    // Both are fixture members shared by the cases, so they start afresh to keep arrival times
    // relative to this spawner's start.
    arrivals.clear();
    clock = 0;
    auto spawner = Make(2, 0.01f, [&](Spawner::InitOptions& o) {
      o.DelayBetweenSpawn = Zelmo::RangeData(8);
      o.LeastDelayBetweenCallUps = c.leastDelay;
    });
    spawner->Start();
    Play(*spawner, 1);
    TestCustomer* first = spawner->CurCustomers().front();
    first->durationServed = Zelmo::RangeData(0.25f);
    first->ClearOrder();
    spawner->ServeCustomer(first);
    Play(*spawner, 9);
    ASSERT_GE(arrivals.size(), 2u);
    // The tolerance is wider than one frame of 0.125 s, since arrivals are seen only at frame
    // steps.
    EXPECT_NEAR(arrivals[1], c.nextArrival, 0.2f);
  }
}

TEST_F(Spawning, PlaceListsFollowMaxSpawnAndThePoolHoldsFourWhateverItIs) {
  struct Case {
    int maxSpawn;
    // Two places lie 6 apart around the centre, as do four. With five the spacing is 4 and just
    // the first four places fill, because the pool has four customers. For seven, all four stand
    // at 0.
    std::vector<float> places;
  } cases[] = {{1, {0}}, {2, {-3, 3}}, {4, {-9, -3, 3, 9}}, {5, {-8, -4, 0, 4}}, {7, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    auto spawner = Make(c.maxSpawn);
    spawner->Start();
    Play(*spawner, 10);
    EXPECT_EQ(Places(*spawner), c.places) << c.maxSpawn;
  }
}

TEST_F(Spawning, AnIgnoredCustomerRaisesItsEventsInOrderAndLeaves) {
  auto spawner = Make(2, 0.25f);  // empty after 4 s at its place
  spawner->Start();
  Play(*spawner, 0.625f);
  TestCustomer* first = spawner->CurCustomers().front();
  EXPECT_FALSE(first->IsMoving());
  // Brings the time to 5.125 s. The first customer arrived at about 0.5 s and runs out near 4.5 s;
  // the second arrived about a second later and still has patience, so the first angry and ignored
  // events belong to the first customer.
  Play(*spawner, 4.5f);
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 4),
            (std::vector<std::string>{"spawn", "spawn", "angry", "ignored"}));
  EXPECT_TRUE(first->IsMovingOut());
  EXPECT_FALSE(first->IsOrdering());
  EXPECT_FALSE(first->bubble->Object().ActiveSelf());
}

TEST_F(Spawning, ACustomerBeingServedIsNotSentAwayWhenItsPatienceRunsOut) {
  auto spawner = Make(2, 0.25f);
  spawner->Start();
  Play(*spawner, 0.625f);
  TestCustomer* first = spawner->CurCustomers().front();
  // Set while patience is still left; the 6 s that follow outlast its 4 s. The customer turns
  // impatient all the same, but being served keeps it at the counter.
  first->IsBeingServed = true;
  Play(*spawner, 6);
  EXPECT_TRUE(first->bubble->IsImpatient());
  EXPECT_EQ(std::count(events.begin(), events.end(), "ignored"), 1);  // only the second customer
  EXPECT_EQ(spawner->CurCustomers().front(), first);
  EXPECT_FALSE(first->IsMovingOut());
}

TEST_F(Spawning, AServedCustomerCheersThenLeavesBehindEverybodyAndReturnsToThePool) {
  auto spawner = Make(2);
  spawner->Start();
  // Long enough for a second customer to be called, so the sorting comparison below has somebody
  // to compare with.
  Play(*spawner, 1.75f);
  TestCustomer* first = spawner->CurCustomers().front();
  first->durationServed = Zelmo::RangeData(1);
  int left = 0;
  first->ClearOrder();
  spawner->ServeCustomer(first, [&] { ++left; });
  Play(*spawner, 0.5f);
  EXPECT_FALSE(first->IsMovingOut());  // still cheering
  Play(*spawner, 0.75f);
  EXPECT_TRUE(first->IsMovingOut());
  for (TestCustomer* c : spawner->CurCustomers())
    if (c != first) {
      EXPECT_LT(first->sortingGroup->sortingOrder, c->sortingGroup->sortingOrder) << "behind everybody";
    }
  // Since serving, 0.5 + 0.75 + 0.625 = 1.875 s have passed, more than the 1 s cheer and the 0.5 s
  // walk together. The callback has then run exactly once and the customer is at the back of the
  // pool.
  Play(*spawner, 0.625f);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(spawner->Pool().back(), first);
}

TEST_F(Spawning, TheWrapUpSendsEveryoneTheWayTheyWereGoingAndReportsTheLastOut) {
  auto spawner = Make(3);
  // With nobody at the counter there is no departure to wait for, so the wrap-up reports at once,
  // even on a spawner that was not started.
  spawner->WrapUp();
  EXPECT_EQ(events, std::vector<std::string>{"finalized"});
  events.clear();

  spawner = Make(3);
  spawner->Start();
  Play(*spawner, 2.75f);
  ASSERT_EQ(spawner->CurCustomers().size(), 3u);
  TestCustomer* served = spawner->CurCustomers().front();
  served->durationServed = Zelmo::RangeData(0.1f);
  served->ClearOrder();
  // The level is completed before the customer is served, so its departure leads to the wrap-up
  // and not to another call-up.
  game.complete.Next(true);
  spawner->ServeCustomer(served);
  Play(*spawner, 0.75f);  // the served one is out: the wrap-up sends the other two
  EXPECT_EQ(spawner->Pool().back(), served);
  for (TestCustomer* c : spawner->CurCustomers()) EXPECT_TRUE(c->IsMovingOut());
  // The other two take longer to leave than the usual 0.5 s walk: after this wait the last one is
  // still not out, and the report comes within the next 1.25 s.
  Play(*spawner, 1.125f);
  EXPECT_TRUE(events.empty() || events.back() != "finalized");
  Play(*spawner, 1.25f);
  EXPECT_EQ(events.back(), "finalized");
  Play(*spawner, 5);
  EXPECT_EQ(spawner->CurCustomers().size(), 2u);  // sent away for good, not taken back
}

TEST_F(Spawning, ALevelOfManyCustomersMakesNoObjectsAfterSetUp) {
  auto spawner = Make(3, 0.5f);
  // Counted after Make, which fills the pool, and before the first call-up. More than eight
  // ignored customers from a pool of four means that customers were reused, so an object made per
  // visit would show in the final count.
  const int objects = ObjectCount();
  spawner->Start();
  Play(*spawner, 60);
  EXPECT_GT(std::count(events.begin(), events.end(), "ignored"), 8);
  EXPECT_EQ(ObjectCount(), objects);
}

}  // namespace
