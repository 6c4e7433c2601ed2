// Levels played to their end through taps on the stations, reading each order from the customers'
// bubbles: a win of each objective kind, a level with milkshakes and cupcakes, and a loss by each
// rule, with the deferred-loss and late-landing cases that must not change a finished level.
#include <gtest/gtest.h>

#include <algorithm>

#include "GamePlayTest.h"
#include "app/play/KCICScreenEnd.h"
#include "cook/KuvCookHudTimer.h"
#include "core/ScriptedRandom.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookOven.h"

namespace {

using Kuv::Cook::ServeType;
using Kuv::Cook::ViolationType;

class LevelPlay : public testing_support::GamePlayTest {};

struct WinCase {
  int level;
  ServeType kind;
  int count;  // a target the bot reaches well inside the level's time: this is about the ending
};

class WinEachKind : public LevelPlay, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinEachKind, IsWonAMomentAfterTheObjectiveIsReached) {
  Open(GetParam().level);
  ASSERT_EQ(Gc()->CurServeType(), GetParam().kind);
  Reconfigure(GetParam().level, GetParam().kind, GetParam().count);
  int finals = 0;
  Gc()->IsGameOver().Subscribe([&](const bool& over) { finals += over; });

  ASSERT_TRUE(RunUntil([&] { return Gc()->IsGameComplete().Value(); }, 400)) << "the bot could not finish it";
  EXPECT_FALSE(Over()) << "a moment for the cheer";
  const double reached = world.GetTime().time;
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 30));
  // The end screen comes within the pace a child waits for, not after every customer has left.
  EXPECT_NEAR(world.GetTime().time - reached, Kuv::Cook::KuvCookIceCreamController::kWinDelay, 2 * kPlayDt);
  EXPECT_TRUE(Gc()->screenEnd->Object().ActiveSelf());
  EXPECT_TRUE(Gc()->IsWin());
  EXPECT_EQ(finals, 1);
  Kuv::Cook::KuvCookEndingWinStatus status = Gc()->WinStatus();
  EXPECT_GE(status.CurServeValue, status.MaxServeValue);
  EXPECT_GT(status.EarnedCoins, 0);
  EXPECT_EQ(Gc()->hudEarnedCoins->txtCoins->text, std::to_string(status.EarnedCoins));
}

INSTANTIATE_TEST_SUITE_P(Objectives, WinEachKind,
                         ::testing::Values(WinCase{1, ServeType::Customers, 3}, WinCase{6, ServeType::Likes, 3},
                                           WinCase{8, ServeType::Coins, 25}));

TEST_F(LevelPlay, MilkshakesAndCupcakesAreMadeAndHandedOver) {
  Open(20);  // milkshakes, cupcakes, a time limit and a coins objective
  ASSERT_TRUE(Gc()->HasMilkshake() && Gc()->HasCupcake());
  // Every order gets a drink or a cake, by turns, so that both stations are needed.
  int arrivals = 0;
  Gc()->OnCustomerSpawned.Add([&](Kuv::Cook::KuvCookIceCreamCustomer& customer) {
    Kuv::Cook::KCIceOrderModel order = *customer.Order();
    order.FoodBeverages = {arrivals++ % 2 ? Kuv::Cook::KCFoodBeverageOrderModel::CreateCupcake(1)
                                          : Kuv::Cook::KCFoodBeverageOrderModel::CreateMilkshake(1)};
    customer.SetOrder(order);
  });
  // Items leave the shelf and the tray only when a customer took them.
  auto shakesShown = [&] {
    const auto& items = Gc()->stations.milkshakeArea->Milkshakes();
    return std::count_if(items.begin(), items.end(), [](auto* m) { return m->Object().ActiveSelf(); });
  };
  auto cakesShown = [&] {
    const auto& items = Gc()->stations.cupcakeArea->Products();
    return std::count_if(items.begin(), items.end(), [](auto* p) { return p->IsShowing(); });
  };
  long shakes = shakesShown(), cakes = cakesShown();
  int milkshakes = 0, cupcakes = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        milkshakes += static_cast<int>(std::max(0L, shakes - shakesShown()));
        cupcakes += static_cast<int>(std::max(0L, cakes - cakesShown()));
        shakes = shakesShown();
        cakes = cakesShown();
        return Over();
      },
      400));
  EXPECT_TRUE(Gc()->IsWin());
  EXPECT_GT(milkshakes, 0);
  EXPECT_GT(cupcakes, 0);
  // What comes and goes is reused: four customers for the whole level, at most one picture of
  // each kind per bubble, and a flying item per hand-over in the air at once.
  EXPECT_EQ(Gc()->parentCustomer->ChildCount(), 4u);
  for (std::size_t i = 0; i < Gc()->parentCustomer->ChildCount(); ++i) {
    auto* bubble = Gc()->parentCustomer->Child(i)->GetComponentInChildren<Kuv::Cook::KuvCookIceCreamBubble>(true);
    EXPECT_LE(bubble->Object().GetComponentsInChildren<Kuv::Cook::KuvCookIceCreamBubbleContentBase>(true).size(), 2u);
  }
  EXPECT_LE(Gc()->parentOrderAnim->ChildCount(), 3u);
}

TEST_F(LevelPlay, AnIgnoredCustomerLosesANoAngryLevelOnlyWhenItsPatienceRunsOut) {
  Open(19);  // cantAngry
  bool overWhenAngry = true;
  bool sawAngry = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const std::string& sound : Sounds())
          if (sound == "sigh" && !sawAngry) {
            sawAngry = true;
            overWhenAngry = Over();
          }
        return Over();
      },
      200, false, 0.1f));
  EXPECT_TRUE(sawAngry);
  EXPECT_FALSE(overWhenAngry) << "an angry face is not yet a loss";
  EXPECT_FALSE(Gc()->IsWin());
  EXPECT_EQ(Gc()->Violation(), ViolationType::Angry);
}

TEST_F(LevelPlay, TheLevelIsLostWhenItsClockReachesZero) {
  Open(11);  // a time limit
  ASSERT_TRUE(RunUntil([&] { return Gc()->IsTimeOut(); }, 200, false, 0.1f));
  EXPECT_TRUE(Over()) << "0:00 ends the level, without waiting for another hand-over";
  EXPECT_FALSE(Gc()->IsWin());
  EXPECT_EQ(Gc()->Violation(), ViolationType::TimeOut);
  EXPECT_EQ(Gc()->hudTimer->txtTimer->text, "0:00");
  Tap(*Gc()->stations.iceCone);
  EXPECT_FALSE(Gc()->stations.iceCream->HasCone()) << "the level is over";
}

// A quick player empties the counter again and again: without an arrival interval the next
// customer comes at once, with one they keep that far apart all the same (give or take a walk-in).
TEST_F(LevelPlay, ALevelsArrivalIntervalKeepsAQuickPlayerWaitingForTheNextCustomer) {
  struct Case {
    float interval;
    float leastGap, mostGap;  // between two arrivals, seconds
  } cases[] = {{0, 0, 4}, {7, 6.7f, 7.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    Open(7);
    Data().iceCreamConfig.levels[6].arrivalInterval = c.interval;
    Reconfigure(7, ServeType::Customers, 6);
    std::vector<double> arrivals;
    Gc()->OnCustomerSpawned.Add([&](Kuv::Cook::KuvCookIceCreamCustomer&) { arrivals.push_back(world.GetTime().time); });
    ASSERT_TRUE(RunUntil([&] { return arrivals.size() >= 5 || Over(); }, 60));
    ASSERT_GE(arrivals.size(), 5u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
      EXPECT_GE(arrivals[i] - arrivals[i - 1], c.leastGap) << i;
      EXPECT_LE(arrivals[i] - arrivals[i - 1], c.mostGap) << i;
    }
  }
}

TEST_F(LevelPlay, AHandOverOnItsWayAtZeroLandsAndCounts) {
  Open(11);
  Reconfigure(11, ServeType::Customers, 1);
  ASSERT_TRUE(RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 30, false));
  Kuv::Cook::KuvCookIceCreamCustomer* customer = Gc()->CurActiveCustomers().front();
  BuildForCustomer(*customer);
  const float limit = static_cast<float>(Gc()->CurLevel().timeLimit);
  ASSERT_TRUE(RunUntil(
      [&] {
        customer->SetCurPatienceAmount(1);  // it waits for the last moment with the child
        return Gc()->Countdown()->Percentage() * limit >= limit - 0.25f;
      },
      200, false, kFrame));
  Tap(*Gc()->stations.iceCream);
  ASSERT_TRUE(customer->IsBeingServed);
  ASSERT_TRUE(RunUntil([&] { return Gc()->IsTimeOut(); }, 0.4f, false, kFrame));
  EXPECT_FALSE(Over()) << "the ice cream on its way still lands";
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 5, false));
  EXPECT_TRUE(Gc()->IsWin()) << "and completes the objective";
}

TEST_F(LevelPlay, ATrashThatEndsAfterTheWinningHandOverDoesNotLoseTheLevel) {
  Open(12);  // cantTrash
  Reconfigure(12, ServeType::Customers, 1);
  ASSERT_TRUE(RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 30, false));
  // Build the order, hand it over, and throw a second cone away while the first one flies.
  bool handedOver = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!handedOver && Gc()->CurActiveCustomers().front()->IsBeingServed) handedOver = true;
        return handedOver;
      },
      30));
  Tap(*Gc()->stations.iceCone);
  Tap(*Gc()->stations.iceCream);
  Tap(*Gc()->stations.iceCream);
  EXPECT_TRUE(Gc()->stations.trash->IsBusy()) << "thrown away before the level was complete";
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 30, false));
  EXPECT_TRUE(Gc()->IsWin());
}

TEST_F(LevelPlay, AnItemLandingAfterALossChangesNothing) {
  Open(12);  // cantTrash
  Reconfigure(12, ServeType::Customers, 1);
  ASSERT_TRUE(RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 30, false));
  Kuv::Cook::KuvCookIceCreamCustomer* customer = Gc()->CurActiveCustomers().front();
  Tap(*Gc()->stations.iceCone);
  Tap(*Gc()->stations.iceCream);
  Tap(*Gc()->stations.iceCream);  // the throw that loses the level once the can is gone and the icon shook
  BuildForCustomer(*customer);
  ASSERT_TRUE(RunUntil([&] { return !Gc()->stations.trash->IsBusy(); }, 2, false, kFrame));
  Tap(*Gc()->stations.iceCream);  // handed over just before the loss; it lands just after
  ASSERT_TRUE(customer->IsBeingServed);
  ASSERT_TRUE(RunUntil([&] { return Over(); }, 0.45f, false, kFrame)) << "lost while the item flies";
  ASSERT_TRUE(customer->IsBeingServed);
  const std::string clock = Gc()->hudTimer->txtTimer->text;
  Seconds(2);
  EXPECT_EQ(Gc()->hudTimer->txtTimer->text, clock) << "the clock stops with the loss";
  EXPECT_FALSE(Gc()->IsWin());
  EXPECT_EQ(Gc()->Violation(), ViolationType::Trashed);
  EXPECT_FALSE(Gc()->IsGameComplete().Value()) << "a late landing cannot complete a lost level";
  EXPECT_EQ(Gc()->CurServeValue(), 0);
  EXPECT_FALSE(Gc()->parentOrderAnim->Child(0)->ActiveSelf()) << "the flying item is back in its queue";
}

// No dead waits: the first customer stands at the counter with its order soon after the banner,
// and in the first levels the next one arrives while the last still waves goodbye.
TEST_F(LevelPlay, CustomersComeWithoutDeadWaits) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    Load(level);
    PassBanner();
    const double bannerGone = world.GetTime().time;
    ASSERT_TRUE(RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 5, false));
    EXPECT_LE(world.GetTime().time - bannerGone, 1.5) << "the first order";
    double lastOrder = world.GetTime().time, longestGap = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
          if (!Gc()->CurActiveCustomers().empty()) lastOrder = world.GetTime().time;
          longestGap = std::max(longestGap, world.GetTime().time - lastOrder);
          return Gc()->IsGameComplete().Value();
        },
        200));
    EXPECT_LT(longestGap, 2.0) << "seconds without an order to work on";
  }
}

// A tap that cannot serve is answered: the waiting customers shake their heads, one short sound,
// and the ice cream stays for the next try.
TEST_F(LevelPlay, AnIceCreamNobodyWantsIsRefusedWithAHeadShakeAndStays) {
  Open(3);  // two customers at once
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().size() == 2; }, 30, false));
  Tap(*Gc()->stations.iceCone);  // a cone alone: nobody orders that
  Seconds(1);
  Sounds();
  Tap(*Gc()->stations.iceCream);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"tap", Kuv::Cook::KuvCookIceCreamController::kSfxHeadShake}));
  for (auto* customer : Gc()->CurActiveCustomers()) EXPECT_TRUE(customer->IsShakingHead());
  Seconds(1);
  for (auto* customer : Gc()->CurActiveCustomers()) {
    EXPECT_FALSE(customer->IsShakingHead());
    EXPECT_FLOAT_EQ(customer->head->LocalRotation(), 0) << "the head comes back straight";
  }
  EXPECT_TRUE(Gc()->stations.iceCream->HasCone()) << "the ice cream stays";
  EXPECT_FALSE(Gc()->stations.trash->IsBusy());
}

// Where throwing away loses the level, a wrong scoop must not leave the child stuck: the next
// customer to come orders the ice cream that nobody present can take.
TEST_F(LevelPlay, OnANoTrashLevelTheNextCustomerOrdersTheIceCreamNobodyCouldTake) {
  Open(12);  // cantTrash, two places
  ASSERT_FALSE(Gc()->CanTrash());
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().size() == 1; }, 30, false));
  Kuv::Cook::KuvCookIceCreamCustomer* first = Gc()->CurActiveCustomers().front();
  Kuv::Cook::KCIceOrderModel order = *first->Order();
  order.IceCreams.front().CreamIds = {"ice_chocolate"};
  order.IceCreams.front().ToppingId.reset();
  first->SetOrder(order);
  Tap(*Gc()->stations.iceCone);
  Tap(Box("ice_vanilla"));
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().size() == 2; }, Gc()->CurLevel().arrivalInterval + 10,
                       false));  // the next arrival, however the level paces them
  Kuv::Cook::KuvCookIceCreamCustomer* next = Gc()->CurActiveCustomers().back();
  EXPECT_TRUE(next->Order()->IceCreams.front().Eq(Gc()->stations.iceCream->OrderModel()))
      << "it wants the vanilla cone";
  EXPECT_EQ(first->Order()->IceCreams.front().CreamIds, std::vector<std::string>{"ice_chocolate"})
      << "with a place free, the waiting one keeps its order";
  Tap(*Gc()->stations.iceCream);
  EXPECT_TRUE(next->IsBeingServed);
  EXPECT_FALSE(Over());
}

TEST_F(LevelPlay, OnANoTrashLevelWithAFullCounterTheLongestWaitingCustomerOrdersTheStuckIceCreamAtOnce) {
  Open(12);  // cantTrash, two places
  ASSERT_FALSE(Gc()->CanTrash());
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().size() == 2; }, 60, false));
  const auto customers = Gc()->CurActiveCustomers();
  for (auto* customer : customers) {
    Kuv::Cook::KCIceOrderModel order = *customer->Order();
    order.IceCreams.front().CreamIds = {"ice_chocolate"};
    order.IceCreams.front().ToppingId.reset();
    customer->SetOrder(order);
    customer->SetCurPatienceAmount(0.6f);
  }
  Tap(*Gc()->stations.iceCone);
  Sounds();
  Tap(Box("ice_vanilla"));
  const Kuv::Cook::KCIceCreamOrderModel built = Gc()->stations.iceCream->OrderModel();
  EXPECT_TRUE(customers[0]->Order()->IceCreams.front().Eq(built)) << "the first called up wants vanilla now";
  EXPECT_EQ(customers[1]->Order()->IceCreams.front().CreamIds, std::vector<std::string>{"ice_chocolate"});
  const auto* shown =
      dynamic_cast<const Kuv::Cook::KuvCookIceCreamBubbleContentIceCream*>(customers[0]->bubble->CurShowing().front());
  ASSERT_NE(shown, nullptr);
  const auto& layers = shown->iceCream->Layers();
  ASSERT_EQ(layers.size(), 2u) << "cone and scoop";
  EXPECT_NE(layers[1]->sprite->Name().find("ice_vanilla"), std::string::npos) << "its bubble shows vanilla";
  const std::vector<std::string> heard = Sounds();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "pop"), heard.end()) << "the bubble answers";
  EXPECT_NEAR(customers[0]->CurPatienceAmount(), 0.6f, 0.01f) << "its patience runs on";
  Tap(*Gc()->stations.iceCream);
  EXPECT_TRUE(customers[0]->IsBeingServed);
  EXPECT_FALSE(Over());
}

TEST_F(LevelPlay, AnUpgradedIngredientEarnsMoreForEveryScoop) {
  Open(1);  // one chocolate scoop, no topping
  Data().ProgressModel().GetIngredProgress("ice").lvl.idx = 3;
  Data().ProgressModel().GetIngredProgress("cone").lvl.idx = 2;
  Reload();
  ASSERT_TRUE(RunUntil([&] { return Gc()->EarnedCoins().Value() > 0; }, 60));
  const auto& game = Data().GameConfig();
  EXPECT_EQ(Gc()->EarnedCoins().Value(),
            game.FindIngredUpgrade("cone")->steps[1].value + game.FindIngredUpgrade("ice")->steps[2].value);
}

TEST_F(LevelPlay, ACandyRefillsTheLeastPatientWaitingCustomer) {
  Open(3);  // two customers at once
  Tap(*Gc()->stations.candyJar);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"bomb"}) << "nobody waits yet";
  ASSERT_TRUE(RunUntil([&] { return Gc()->CurActiveCustomers().size() == 2; }, 30, false));
  auto customers = Gc()->CurActiveCustomers();
  customers[0]->SetCurPatienceAmount(0.7f);
  customers[1]->SetCurPatienceAmount(0.4f);
  int candies = Data().Candies();
  Sounds();
  Tap(*Gc()->stations.candyJar);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"correct"});
  EXPECT_NEAR(customers[0]->CurPatienceAmount(), 0.7f, 0.01f);
  EXPECT_NEAR(customers[1]->CurPatienceAmount(), 1.0f, 0.01f);
  EXPECT_EQ(Data().Candies(), candies - 1);
  EXPECT_EQ(Gc()->stations.candyJar->txtCount->text, std::to_string(candies - 1));
}

TEST_F(LevelPlay, PausingStopsTheCustomersAndThePanelHoldsTheCounter) {
  Open(2);
  Data().TutorModel().hasCandyJar = true;  // the candy lesson would hold the counter's taps
  Reload();
  ASSERT_TRUE(RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 30, false));
  auto* customer = Gc()->CurActiveCustomers().front();
  Gc()->Pause();
  float patience = customer->CurPatienceAmount();
  Seconds(5);
  EXPECT_FLOAT_EQ(customer->CurPatienceAmount(), patience);
  Tap(*Gc()->stations.iceCone);
  EXPECT_FALSE(Gc()->stations.iceCream->HasCone()) << "the pause screen lies over the counter";
  Gc()->screenPause->Show(false);
  Seconds(2);
  Tap(*Gc()->stations.iceCone);
  EXPECT_TRUE(Gc()->stations.iceCream->HasCone());
  EXPECT_LT(customer->CurPatienceAmount(), patience);
}

}  // namespace
