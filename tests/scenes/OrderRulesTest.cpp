// How the controller makes an arriving customer's order, with the draws scripted: the number of
// scoops (1 to maxCream, both included), distinct flavours, a topping from the open bowls, and
// the nested coin flips that give a milkshake one order in two and a cupcake one in four.
#include <gtest/gtest.h>

#include <set>

#include "GameWorld.h"
#include "core/ScriptedRandom.h"

namespace {

class OrderRules : public testing_support::GameWorldTest {};

struct OrderCase {
  const char* name;
  int level;
  std::vector<int> draws;  // scripted Next() results, in the controller's order
  std::size_t scoops;
  bool topping;
  const char* extra;  // "", "milkshake" or "cupcake"
};

class OrderDraws : public OrderRules, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderDraws, FollowTheDrawsInOrder) {
  const OrderCase& c = GetParam();
  Open(c.level);
  testing_support::ScriptedRandom random;
  random.Ints(c.draws);
  Kuv::Cook::KCIceOrderModel order = Gc()->GenerateOrder();
  ASSERT_EQ(order.IceCreams.size(), 1u);
  const auto& iceCream = order.IceCreams.front();
  EXPECT_EQ(iceCream.ConeId, "cone");
  EXPECT_EQ(iceCream.CreamIds.size(), c.scoops);
  EXPECT_EQ(std::set<std::string>(iceCream.CreamIds.begin(), iceCream.CreamIds.end()).size(), c.scoops)
      << "never the same flavour twice";
  EXPECT_EQ(iceCream.ToppingId.has_value(), c.topping);
  if (std::string(c.extra).empty()) {
    EXPECT_TRUE(order.FoodBeverages.empty());
  } else {
    ASSERT_EQ(order.FoodBeverages.size(), 1u);
    EXPECT_EQ(order.FoodBeverages.front().Id, c.extra);
  }
}

// Draws: [scoop count from Next(1, maxCream + 1)], one per flavour picked, [topping bowl, topping
// flip] when a bowl is open, then the drink flip and, on tails, the cupcake flip (0 is heads).
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderDraws,
    ::testing::Values(OrderCase{"OneScoopLevelDrawsNoCount", 1, {0, 0}, 1, false, ""},
                      OrderCase{"TheCountReachesMaxCream", 23, {99, 0, 0, 0, 0, 1, 1, 1}, 3, false, ""},
                      OrderCase{"OnlyOneBowlOpenIsPickedSafely", 5, {0, 0, 0, 1}, 1, true, ""},
                      OrderCase{"HeadsGivesAMilkshake", 20, {1, 0, 0, 1, 0}, 1, false, "milkshake"},
                      OrderCase{"TailsThenHeadsGivesACupcake", 20, {1, 0, 0, 1, 1, 0}, 1, false, "cupcake"},
                      OrderCase{"TailsTwiceGivesNothingMore", 20, {1, 0, 0, 1, 1, 1}, 1, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderRules, MoreScoopsThanFlavoursGivesEachFlavourOnce) {
  Open(2);  // chocolate and vanilla only; allow three scoops
  Data().iceCreamConfig.levels[1].maxCream = 3;
  Reload();
  testing_support::ScriptedRandom random;
  random.Ints({99, 0, 0, 1});
  auto order = Gc()->GenerateOrder();
  EXPECT_EQ(order.IceCreams.front().CreamIds.size(), 2u);
  EXPECT_EQ(random.ranges.front(), std::make_pair(1, 4)) << "1 to maxCream, both included";
}

TEST_F(OrderRules, WithBothUnlockedAboutHalfHaveAMilkshakeAndAQuarterACupcake) {
  Open(20);
  int milkshakes = 0, cupcakes = 0;
  const int n = 2000;
  for (int i = 0; i < n; ++i) {
    auto order = Gc()->GenerateOrder();
    ASSERT_LE(order.FoodBeverages.size(), 1u) << "never both";
    for (const auto& item : order.FoodBeverages) (item.Id == "milkshake" ? milkshakes : cupcakes) += 1;
  }
  EXPECT_NEAR(milkshakes / double(n), 0.5, 0.05);
  EXPECT_NEAR(cupcakes / double(n), 0.25, 0.05);
}

}  // namespace
