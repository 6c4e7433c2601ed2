// The level's rules at their edges, played in the game scene through taps: a like at the patience
// threshold, a coin objective met exactly, a customer whose patience runs out while an item flies
// to it, a tap on the oven while it bakes, and the sound of a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "level/KuvCookOven.h"

namespace {

using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;
using Kuv::Cook::KuvCookIceCreamCustomer;
using Kuv::Cook::ServeType;
using Kuv::Cook::ViolationType;

class RuleEdges : public testing_support::GameWorldTest {
 protected:
  // The first customer to order, asking for `count` of its first ice cream (or of `wanted`) and
  // nothing else, so that a known number of hand-overs serves it.
  KuvCookIceCreamCustomer* FirstCustomer(int count = 1, std::optional<KCIceCreamOrderModel> wanted = {}) {
    if (!driver.RunUntil([&] { return !Gc()->CurActiveCustomers().empty(); }, 30)) return nullptr;
    KuvCookIceCreamCustomer* customer = Gc()->CurActiveCustomers().front();
    KCIceOrderModel order;
    order.IceCreams.assign(static_cast<std::size_t>(count), wanted.value_or(customer->Order()->IceCreams.front()));
    customer->SetOrder(order);
    return customer;
  }
  // Builds the customer's ice cream, hands it over and lets it land.
  void Serve(const KuvCookIceCreamCustomer& customer) {
    BuildForCustomer(customer);
    Tap(*Gc()->stations.iceCream);
    Seconds(Kuv::Cook::KuvCookIceCreamController::kHandOverDuration + 0.1f);
  }
  static long Count(const std::vector<std::string>& sounds, const std::string& name) {
    return std::count(sounds.begin(), sounds.end(), name);
  }
};

// A like needs patience above 0.49: half counts, and so does a little less, but 0.49 does not. The customers of this
// level wait for ever, so the patience set is the patience at the landing.
TEST_F(RuleEdges, ALikeNeedsPatienceAboveFortyNineHundredths) {
  struct Case {
    float patience;
    int likes;
  };
  Open(6);
  for (Case c : {Case{0.5f, 1}, Case{0.495f, 1}, Case{0.49f, 0}}) {
    LevelConfig(6).patienceSpeed = Zelmo::RangeData(0);
    Reconfigure(6, ServeType::Likes, 3);
    KuvCookIceCreamCustomer* customer = FirstCustomer();
    ASSERT_NE(customer, nullptr);
    customer->SetCurPatienceAmount(c.patience);
    Serve(*customer);
    EXPECT_FALSE(customer->Order()) << "served in full at " << c.patience;
    EXPECT_EQ(Gc()->CurServeValue(), c.likes) << "patience " << c.patience;
  }
}

// A coin objective is met by earning exactly its target; one coin short is not.
TEST_F(RuleEdges, ACoinObjectiveIsMetExactlyAtItsTarget) {
  struct Case {
    int beyondOneIceCream;
    bool won;
  };
  Open(8);
  KuvCookIceCreamCustomer* first = FirstCustomer();
  ASSERT_NE(first, nullptr);
  const KCIceCreamOrderModel wanted = first->Order()->IceCreams.front();
  const int earns = Data().GameConfig().GetIngredsCost(wanted.IngredIds(), Data().ProgressModel());
  ASSERT_GT(earns, 0);
  for (Case c : {Case{0, true}, Case{1, false}}) {
    Reconfigure(8, ServeType::Coins, earns + c.beyondOneIceCream);
    KuvCookIceCreamCustomer* customer = FirstCustomer(1, wanted);
    ASSERT_NE(customer, nullptr);
    Serve(*customer);
    EXPECT_EQ(Gc()->IsGameComplete().Value(), c.won) << "target " << earns << " + " << c.beyondOneIceCream;
  }
}

// Patience that runs out while an item flies keeps the customer until it lands; the landing item
// leaves the order unfinished, so the customer is ignored then and a no-angry level is lost.
TEST_F(RuleEdges, ACustomerWhosePatienceRanOutInFlightIsIgnoredWhenTheItemLands) {
  Open(19);  // no angry customers allowed
  KuvCookIceCreamCustomer* customer = FirstCustomer(2);
  ASSERT_NE(customer, nullptr);
  BuildForCustomer(*customer);
  Tap(*Gc()->stations.iceCream);
  ASSERT_TRUE(customer->IsBeingServed);
  customer->SetCurPatienceAmount(0);
  Frames(3);
  ASSERT_TRUE(customer->IsImpatient());
  EXPECT_FALSE(customer->IsMovingOut()) << "it waits for the item on its way";
  EXPECT_EQ(Count(Sounds(), "angry"), 0);

  Seconds(Kuv::Cook::KuvCookIceCreamController::kHandOverDuration);
  EXPECT_EQ(Count(Sounds(), "angry"), 1) << "ignored once the item landed";
  EXPECT_TRUE(customer->IsMovingOut());
  ASSERT_TRUE(driver.RunUntil([&] { return Gc()->IsGameOver().Value(); }, 3));
  EXPECT_FALSE(Gc()->IsWin());
  EXPECT_EQ(Gc()->Violation(), ViolationType::Angry);
}

// Once the door is shut a tap neither starts the bake again nor moves its end.
TEST_F(RuleEdges, ATapOnTheBakingOvenDoesNothing) {
  Open(20);
  Kuv::Cook::KuvCookOven& oven = *Gc()->stations.oven;
  ASSERT_TRUE(oven.IsOpen().Value());
  Tap(oven);
  ASSERT_FALSE(oven.IsOpen().Value());
  EXPECT_EQ(Count(Sounds(), oven.sfxBakeStart), 1);
  const float bake = static_cast<float>(oven.Model().duration);
  Seconds(bake * 0.5f);
  Tap(oven);
  EXPECT_EQ(Count(Sounds(), oven.sfxBakeStart), 0) << "no second bake";
  Seconds(bake * 0.5f + 0.2f);
  EXPECT_TRUE(oven.IsOpen().Value()) << "done on the first tap's clock";
}

TEST_F(RuleEdges, ALossPlaysLose) {
  Open(12);  // no throwing away
  Tap(*Gc()->stations.iceCone);
  Tap(*Gc()->stations.iceCream);
  Tap(*Gc()->stations.iceCream);
  ASSERT_TRUE(driver.RunUntil([&] { return Gc()->IsGameOver().Value(); }, 3));
  ASSERT_FALSE(Gc()->IsWin());
  const std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "lose"), 1);
  EXPECT_EQ(Count(sounds, "wow"), 0);
}

}  // namespace
