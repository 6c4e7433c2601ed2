/*
 * Checks how a built ice cream is matched against an order at two moments. IsWrongOrder and
 * IsWrongIceCream judge one still being built, while Eq and TryServe decide the hand-over. A
 * successful TryServe ticks off the item it matched, so the order of calls on one order matters,
 * and IsAllServed turns true once its ice creams and its food and drinks are all ticked.
 */
#include <gtest/gtest.h>

#include "records/KCIceOrderModel.h"

namespace Kuv::Cook {
namespace {

// A topping left out stays nullopt, which Eq keeps apart from an empty string.
KCIceCreamOrderModel IceCream(std::optional<std::string> cone, std::vector<std::string> creams,
                              std::optional<std::string> topping = std::nullopt) {
  KCIceCreamOrderModel ice;
  ice.ConeId = std::move(cone);
  ice.CreamIds = std::move(creams);
  ice.ToppingId = std::move(topping);
  return ice;
}

KCIceOrderModel OrderOf(KCIceCreamOrderModel ice) {
  KCIceOrderModel order;
  order.IceCreams.push_back(std::move(ice));
  return order;
}

struct EqCase {
  const char* name;
  KCIceCreamOrderModel built;
  bool serves;
};

// The cone " Cone " equals "cone", yet the scoop "Vanilla" does not equal "vanilla". Scoops must
// also agree in number and position.
TEST(KCIceCreamOrderModel, EqComparesConeAndToppingByIdButScoopsExactly) {
  const KCIceCreamOrderModel ordered = IceCream("cone", {"vanilla", "chocolate"});
  const EqCase cases[] = {
      {"same scoops, same order", IceCream("cone", {"vanilla", "chocolate"}), true},
      {"scoops swapped", IceCream("cone", {"chocolate", "vanilla"}), false},
      {"extra topping", IceCream("cone", {"vanilla", "chocolate"}, "cherry"), false},
      {"cone differs in case and blanks", IceCream(" Cone ", {"vanilla", "chocolate"}), true},
      {"scoop differs in case", IceCream("cone", {"Vanilla", "chocolate"}), false},
      {"one scoop short", IceCream("cone", {"vanilla"}), false},
      {"no cone", IceCream(std::nullopt, {"vanilla", "chocolate"}), false},
      {"empty topping is not no topping", IceCream("cone", {"vanilla", "chocolate"}, ""), false},
  };
  for (const auto& c : cases) EXPECT_EQ(ordered.Eq(c.built), c.serves) << c.name;
}

TEST(KCIceOrderModel, EachOrderedIceCreamIsServedOnce) {
  KCIceOrderModel order = OrderOf(IceCream("cone", {"vanilla"}));
  const auto built = IceCream("cone", {"vanilla"});
  EXPECT_TRUE(order.TryServe(built));
  // The only match is already ticked off, so an identical second ice cream is refused.
  EXPECT_FALSE(order.TryServe(built));
  EXPECT_TRUE(order.IsAllServed());
}

TEST(KCIceOrderModel, ServesTheFirstUnservedMatchInListOrder) {
  KCIceOrderModel order;
  order.IceCreams = {IceCream("cone", {"mint"}), IceCream("cone", {"vanilla"}), IceCream("cone", {"vanilla"})};
  ASSERT_TRUE(order.TryServe(IceCream("cone", {"vanilla"})));
  // Index 0 is mint and is passed over; index 1 is the first vanilla and takes the tick, leaving
  // its equal at index 2 for a later hand-over.
  EXPECT_FALSE(order.IceCreams[0].IsServed);
  EXPECT_TRUE(order.IceCreams[1].IsServed);
  EXPECT_FALSE(order.IceCreams[2].IsServed);
}

TEST(KCIceOrderModel, AllServedOnlyWhenEveryItemIsTickedOff) {
  KCIceOrderModel order = OrderOf(IceCream("cone", {"vanilla"}));
  order.FoodBeverages.push_back(KCFoodBeverageOrderModel::CreateMilkshake(1));
  EXPECT_EQ(order.TotalOrders(), 2);
  ASSERT_TRUE(order.TryServe(IceCream("cone", {"vanilla"})));
  EXPECT_FALSE(order.IsAllServed());
  // A cupcake cannot stand in for the milkshake still open, but the milkshake made with 4 serves
  // the one ordered with 1.
  EXPECT_FALSE(order.TryServe(KCFoodBeverageOrderModel::CreateCupcake(1)));
  ASSERT_TRUE(order.TryServe(KCFoodBeverageOrderModel::CreateMilkshake(4)));
  EXPECT_TRUE(order.IsAllServed());
}

TEST(KCFoodBeverageOrderModel, AnyLevelServesAndIdsCompareStandard) {
  KCFoodBeverageOrderModel cupcake = KCFoodBeverageOrderModel::CreateCupcake(1);
  EXPECT_EQ(cupcake.Id, "cupcake");
  KCFoodBeverageOrderModel handed = KCFoodBeverageOrderModel::CreateCupcake(3);
  // The leading blank and the capitals are ignored when ids are compared, so this still matches
  // "cupcake", and the differing levels 3 and 1 do not matter.
  handed.Id = " CupCake";
  EXPECT_TRUE(cupcake.TryServe(handed));
  EXPECT_FALSE(cupcake.TryServe(handed));
}

struct WrongCase {
  const char* name;
  KCIceCreamOrderModel built;
  bool wrong;
};

// Without a cone nothing is judged yet, so even the unordered mint passes. After that, scoops are
// compared position by position as far as they go: "vanilla" alone is a right start, "chocolate"
// in first place is wrong, and a third scoop on an order of two is wrong. Case and blanks are
// ignored here, unlike in Eq, so "VANILLA " passes.
TEST(KCIceCreamOrderModel, IsWrongOrderJudgesOnlyWhatIsBuiltSoFar) {
  const KCIceCreamOrderModel ordered = IceCream("cone", {"vanilla", "chocolate"}, "cherry");
  const WrongCase cases[] = {
      {"nothing built", IceCream(std::nullopt, {}), false},
      {"cone without scoop", IceCream("cone", {}), false},
      {"scoops without cone", IceCream(std::nullopt, {"mint"}), false},
      {"first scoop right", IceCream("cone", {"vanilla"}), false},
      {"prefix with the right topping", IceCream("cone", {"vanilla"}, "CHERRY"), false},
      {"complete and right", IceCream("cone", {"vanilla", "chocolate"}, "cherry"), false},
      {"scoop differs only in case", IceCream("cone", {"VANILLA "}), false},
      {"first scoop wrong", IceCream("cone", {"chocolate"}), true},
      {"one scoop too many", IceCream("cone", {"vanilla", "chocolate", "mint"}), true},
      {"other topping", IceCream("cone", {"vanilla"}, "wafer"), true},
  };
  for (const auto& c : cases) EXPECT_EQ(ordered.IsWrongOrder(c.built), c.wrong) << c.name;
}

// A false from IsWrongOrder is therefore no promise that the ice cream can be served; only Eq
// settles that.
TEST(KCIceCreamOrderModel, ToppingOnANoToppingOrderPassesTheCheckButNotTheHandOver) {
  const KCIceCreamOrderModel ordered = IceCream("cone", {"vanilla"});
  const auto built = IceCream("cone", {"vanilla"}, "cherry");
  EXPECT_FALSE(ordered.IsWrongOrder(built));
  EXPECT_FALSE(ordered.Eq(built));
}

TEST(KCIceOrderModel, IsWrongIceCreamWhenAnyOrderedOneJudgesItWrong) {
  KCIceOrderModel order;
  EXPECT_FALSE(order.IsWrongIceCream(IceCream("cone", {"mint"})));
  order.IceCreams = {IceCream("cone", {"mint"}), IceCream("cone", {"vanilla"})};
  // The mint matches the first item exactly, but the vanilla item judges it wrong, and one such
  // verdict is enough. An order with no ice creams has none to give, hence the false above.
  EXPECT_TRUE(order.IsWrongIceCream(IceCream("cone", {"mint"})));
  EXPECT_FALSE(OrderOf(IceCream("cone", {"mint"})).IsWrongIceCream(IceCream("cone", {"mint"})));
}

// The topping keeps its place as an empty string when there is none, so scoops start at index 2
// either way.
TEST(KCIceCreamOrderModel, IngredIdsListConeToppingThenScoops) {
  EXPECT_EQ(IceCream("cone", {"a", "b"}).IngredIds(), (std::vector<std::string>{"cone", "", "a", "b"}));
  EXPECT_EQ(IceCream("cone", {"a"}, "cherry").IngredIds(), (std::vector<std::string>{"cone", "cherry", "a"}));
}

}  // namespace
}  // namespace Kuv::Cook
