// The level's rules without a scene: orders made from scripted draws, the customer that takes a
// hand-over, what a landing makes of its customer, the coins, the objective's count and stars, and
// the end of a level at its edges (the clock at 0:00 with items in flight, a loss after the win).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ScriptedRandom.h"
#include "level/LevelRules.h"
#include "records/IceCreamOrders.h"

namespace Kuv::Cook::LevelRules {
namespace {

using testing_support::IceCream;

KCIceOrderModel OrderOf(std::vector<KCIceCreamOrderModel> iceCreams, std::vector<KCFoodBeverageOrderModel> items = {}) {
  KCIceOrderModel order;
  order.IceCreams = std::move(iceCreams);
  order.FoodBeverages = std::move(items);
  return order;
}

// Works on its own copy, so an order built from a shared ice cream can mark it served without
// changing the original.
KCIceCreamOrderModel Served(KCIceCreamOrderModel ice) {
  ice.IsServed = true;
  return ice;
}

// --- orders ---------------------------------------------------------------------------------------

OrderChoices Choices(std::vector<std::string> flavours, int maxCream, std::vector<std::string> toppings = {},
                     std::optional<int> milkshake = std::nullopt, std::optional<int> cupcake = std::nullopt) {
  // The aggregate takes the toppings before maxCream, the reverse of this helper's parameters. An
  // empty milkshake or cupcake level means the player does not have that item yet.
  return {std::move(flavours), std::move(toppings), maxCream, milkshake, cupcake};
}

struct OrderCase {
  const char* name;
  OrderChoices choices;
  std::vector<int> draws;  // scripted Next() results, in the rules' order
  std::vector<std::string> scoops;
  std::optional<std::string> topping;
  std::string extra;  // "", "milkshake" or "cupcake"
  // Looked at only when extra names an item; the cases without one put 0 here.
  int extraLevel;
};

// Draws: [scoop count from Next(1, maxCream + 1)], one per flavour among those not yet picked,
// [bowl, topping flip] when a bowl is open, then the drink flip and, on tails, the cupcake flip
// when cupcakes exist (0 is heads).
TEST(GenerateOrder, FollowsTheDrawsInOrder) {
  const std::vector<std::string> four = {"ice_chocolate", "ice_vanilla", "ice_mint", "ice_banana"};
  // Each flavour draw is a position in the list of flavours still left, which keeps its order. In
  // the three-scoop case 99 ends as the top count, 3; then 1 takes vanilla, 1 takes mint from
  // chocolate, mint, banana, and 0 takes chocolate. The final 1 is tails for the drink, and with
  // no cupcakes open nothing more is drawn. The bowl is drawn before the topping flip, so tails
  // still uses up both draws.
  const OrderCase cases[] = {
      {"one-scoop level draws no count", Choices(four, 1), {2, 1}, {"ice_mint"}, std::nullopt, "", 0},
      {"maxCream 0 still orders one scoop", Choices(four, 0), {0, 1}, {"ice_chocolate"}, std::nullopt, "", 0},
      {"the count reaches maxCream, each pick among the rest",
       Choices(four, 3),
       {99, 1, 1, 0, 1},
       {"ice_vanilla", "ice_mint", "ice_chocolate"},
       std::nullopt,
       "",
       0},
      {"more scoops than flavours gives each once",
       Choices({"ice_chocolate", "ice_vanilla"}, 3),
       {99, 1, 0, 1},
       {"ice_vanilla", "ice_chocolate"},
       std::nullopt,
       "",
       0},
      {"no flavour gives no scoop", Choices({}, 1), {1}, {}, std::nullopt, "", 0},
      {"only one bowl open is picked safely",
       Choices(four, 1, {"cherry"}),
       {0, 0, 0, 1},
       {"ice_chocolate"},
       "cherry",
       "",
       0},
      {"the drawn bowl's topping on heads",
       Choices(four, 1, {"cherry", "sprinkles", "wafer"}),
       {0, 2, 0, 1},
       {"ice_chocolate"},
       "wafer",
       "",
       0},
      {"tails gives no topping",
       Choices(four, 1, {"cherry", "sprinkles"}),
       {0, 1, 1, 1},
       {"ice_chocolate"},
       std::nullopt,
       "",
       0},
      {"heads gives a milkshake at the player's level",
       Choices(four, 1, {}, 2, 3),
       {0, 0},
       {"ice_chocolate"},
       std::nullopt,
       "milkshake",
       2},
      {"tails then heads gives a cupcake",
       Choices(four, 1, {}, 2, 3),
       {0, 1, 0},
       {"ice_chocolate"},
       std::nullopt,
       "cupcake",
       3},
      {"tails twice gives nothing more", Choices(four, 1, {}, 2, 3), {0, 1, 1}, {"ice_chocolate"}, std::nullopt, "", 0},
      {"heads before milkshakes exist gives no cupcake either",
       Choices(four, 1, {}, std::nullopt, 3),
       {0, 0},
       {"ice_chocolate"},
       std::nullopt,
       "",
       0},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedRandom random;
    random.Ints(c.draws);
    KCIceOrderModel order;
    // The null pointer says that no stuck ice cream is waiting to be ordered, so scoops and
    // topping come from the draws.
    GenerateOrder(c.choices, nullptr, random, order);
    ASSERT_EQ(order.IceCreams.size(), 1u);
    const KCIceCreamOrderModel& iceCream = order.IceCreams.front();
    EXPECT_EQ(iceCream.ConeId, "cone");
    EXPECT_EQ(iceCream.CreamIds, c.scoops);
    EXPECT_EQ(iceCream.ToppingId, c.topping);
    // The scripted source records one range per draw asked for, so comparing sizes catches an
    // extra draw as well as a skipped one.
    EXPECT_EQ(random.ranges.size(), c.draws.size()) << "every scripted draw is used, no more";
    if (c.extra.empty()) {
      EXPECT_TRUE(order.FoodBeverages.empty());
    } else {
      ASSERT_EQ(order.FoodBeverages.size(), 1u);
      EXPECT_EQ(order.FoodBeverages.front().Id, c.extra);
      EXPECT_EQ(order.FoodBeverages.front().Level, c.extraLevel);
    }
  }
}

TEST(GenerateOrder, TheCountRunsFromOneToMaxCreamBothIncluded) {
  testing_support::ScriptedRandom random;
  KCIceOrderModel order;
  // No values are scripted because only the requested range matters. The upper bound is exclusive,
  // so a maxCream of 3 must ask for (1, 4).
  GenerateOrder(Choices({"ice_chocolate", "ice_vanilla"}, 3), nullptr, random, order);
  ASSERT_FALSE(random.ranges.empty());
  EXPECT_EQ(random.ranges.front(), std::make_pair(1, 4));
}

// perf29's reuse: an order object filled again must hold the new order alone.
TEST(GenerateOrder, RefillsAReusedOrderWhole) {
  // The old order is larger than the new one in every part: two served ice creams, a second scoop,
  // a topping and a cupcake. Anything not cleared shows up below.
  KCIceOrderModel order = OrderOf({Served(IceCream({"ice_mint", "ice_banana"}, "cherry")), Served(IceCream({"x"}))},
                                  {KCFoodBeverageOrderModel::CreateCupcake(1)});
  testing_support::ScriptedRandom random;
  // 0 picks vanilla, then tails for the milkshake and tails for the cupcake. The new order has no
  // item of its own, so a cupcake found afterwards could only be left over.
  random.Ints({0, 1, 1});
  GenerateOrder(Choices({"ice_vanilla"}, 1, {}, 1, 1), nullptr, random, order);
  ASSERT_EQ(order.IceCreams.size(), 1u);
  EXPECT_FALSE(order.IceCreams.front().IsServed);
  EXPECT_EQ(order.IceCreams.front().CreamIds, std::vector<std::string>{"ice_vanilla"});
  EXPECT_FALSE(order.IceCreams.front().ToppingId.has_value());
  EXPECT_TRUE(order.FoodBeverages.empty());
  // A served flag carried over from the old ice cream would make the fresh order look finished
  // before anything was handed over.
  EXPECT_FALSE(order.IsAllServed());
}

TEST(GenerateOrder, AStuckIceCreamIsOrderedAsBuiltAndOnlyTheDrinkIsDrawn) {
  const KCIceCreamOrderModel built = IceCream({"ice_vanilla", "ice_mint"}, "wafer");
  testing_support::ScriptedRandom random;
  random.Ints({0});
  KCIceOrderModel order;
  // The open choices share nothing with the built ice cream, so vanilla, mint and wafer can only
  // come from the pointer. The one scripted 0 is heads for the drink and gives the milkshake.
  GenerateOrder(Choices({"ice_chocolate"}, 3, {"cherry"}, 2), &built, random, order);
  ASSERT_EQ(order.IceCreams.size(), 1u);
  EXPECT_TRUE(order.IceCreams.front().Eq(built));
  EXPECT_EQ(random.ranges.size(), 1u) << "no flavour or topping draws";
  ASSERT_EQ(order.FoodBeverages.size(), 1u);
  EXPECT_EQ(order.FoodBeverages.front().Id, "milkshake");
}

TEST(GenerateOrder, WithBothUnlockedAboutHalfHaveAMilkshakeAndAQuarterACupcake) {
  const OrderChoices choices = Choices({"ice_chocolate", "ice_vanilla", "ice_mint"}, 3, {"cherry"}, 1, 1);
  int milkshakes = 0, cupcakes = 0;
  const int n = 2000;
  KCIceOrderModel order;
  for (int i = 0; i < n; ++i) {
    // Uses the shared random source rather than a script, and refills one order object for all
    // rounds, so the checks inside the loop also cover reuse.
    GenerateOrder(choices, nullptr, Zelmo::MathExtensions::GetRandom(), order);
    const auto& scoops = order.IceCreams.front().CreamIds;
    ASSERT_EQ(std::set<std::string>(scoops.begin(), scoops.end()).size(), scoops.size()) << "never a flavour twice";
    ASSERT_LE(order.FoodBeverages.size(), 1u) << "never both";
    // The conditional picks which counter to raise; an id other than "milkshake" counts as a
    // cupcake.
    for (const auto& item : order.FoodBeverages) (item.Id == "milkshake" ? milkshakes : cupcakes) += 1;
  }
  // The cupcake flip happens only after tails for the milkshake, hence a half of a half. With 2000
  // orders the standard deviation is about 0.011 for the first share and 0.010 for the second, so
  // a margin of 0.05 leaves more than four of them and a chance failure is very rare.
  EXPECT_NEAR(milkshakes / double(n), 0.5, 0.05);
  EXPECT_NEAR(cupcakes / double(n), 0.25, 0.05);
}

struct StuckCase {
  const char* name;
  KCIceCreamOrderModel built;
  std::vector<KCIceOrderModel> orders;  // one per present customer; an empty one orders nothing
  bool stuck;
};

TEST(IsStuckIceCream, AWholeIceCreamNobodyPresentCanStillTake) {
  // An ice cream is judged once it has both a cone and a scoop. It is stuck when no unserved order
  // can be reached by adding to it: vanilla can still grow into vanilla and mint, but a cherry
  // already on it rules out a plain vanilla order. The third argument of IceCream is the cone,
  // left out in the case without one.
  const StuckCase cases[] = {
      {"nobody wants vanilla", IceCream({"ice_vanilla"}), {OrderOf({IceCream({"ice_chocolate"})})}, true},
      {"it can still become a two-scoop order",
       IceCream({"ice_vanilla"}),
       {OrderOf({IceCream({"ice_chocolate"})}), OrderOf({IceCream({"ice_vanilla", "ice_mint"})})},
       false},
      {"the one who wanted it was served",
       IceCream({"ice_vanilla"}),
       {OrderOf({Served(IceCream({"ice_vanilla"}))})},
       true},
      {"a topping nobody wants", IceCream({"ice_vanilla"}, "cherry"), {OrderOf({IceCream({"ice_vanilla"})})}, true},
      {"the wanted topping",
       IceCream({"ice_vanilla"}, "cherry"),
       {OrderOf({IceCream({"ice_vanilla"}, "cherry")})},
       false},
      {"a cone alone is not judged", IceCream({}), {OrderOf({IceCream({"ice_chocolate"})})}, false},
      {"scoops without a cone are not judged",
       IceCream({"ice_vanilla"}, std::nullopt, std::nullopt),
       {OrderOf({IceCream({"ice_chocolate"})})},
       false},
      {"nobody present", IceCream({"ice_vanilla"}), {}, true},
  };
  for (const StuckCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PresentCustomer> present;
    // The entries point into the case's own orders, so the loop variable must be a reference; the
    // address of a copy would dangle after each round.
    for (const KCIceOrderModel& order : c.orders) present.push_back({&order, false});
    // Added to every case, so even "nobody present" has one entry with a null order, which must be
    // passed over without being read.
    present.push_back({nullptr, false});  // one arriving, without an order yet
    EXPECT_EQ(IsStuckIceCream(c.built, present), c.stuck);
  }
}

TEST(FindReorderer, WithNoArrivalComingTheLongestWaitingFreeCustomerWithAnIceCreamToTake) {
  const KCIceCreamOrderModel vanilla = IceCream({"ice_vanilla"});
  const KCIceOrderModel chocolate = OrderOf({IceCream({"ice_chocolate"})});
  const KCIceOrderModel mint = OrderOf({IceCream({"ice_mint"})});
  // The milkshake is still to come, so this customer is not finished, but there is no ice cream
  // left in the order to change.
  const KCIceOrderModel iceCreamServed =
      OrderOf({Served(IceCream({"ice_chocolate"}))}, {KCFoodBeverageOrderModel::CreateMilkshake(1)});
  const KCIceOrderModel wantsVanilla = OrderOf({IceCream({"ice_vanilla", "ice_mint"})});
  struct Case {
    const char* name;
    std::vector<PresentCustomer> present;
    bool arrivalComing;
    std::optional<std::size_t> reorderer;
  };
  // The flag marks a customer an item is already flying to. The result is a position in the whole
  // list, skipped entries included: with a served ice cream first and no order second, mint is
  // number 2. Vanilla is stuck against chocolate and mint, but an order for vanilla and mint can
  // still take it, so then nobody reorders.
  const Case cases[] = {
      {"the first in call-up order", {{&chocolate, false}, {&mint, false}}, false, 0},
      {"an arrival will order it", {{&chocolate, false}, {&mint, false}}, true, std::nullopt},
      {"not the one being served", {{&chocolate, true}, {&mint, false}}, false, 1},
      {"not one whose ice creams are served", {{&iceCreamServed, false}, {nullptr, false}, {&mint, false}}, false, 2},
      {"nobody free to change", {{&chocolate, true}, {&iceCreamServed, false}}, false, std::nullopt},
      {"not stuck: someone can still take it", {{&chocolate, false}, {&wantsVanilla, false}}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindReorderer(vanilla, c.present, c.arrivalComing), c.reorderer);
  }
}

TEST(ReorderIceCream, TheFirstIceCreamStillToTakeBecomesTheBuiltOne) {
  const KCIceCreamOrderModel built = IceCream({"ice_vanilla", "ice_mint"}, "cherry");
  // One served and two open ice creams, so the test can tell the first open one from the first in
  // the list and from the last. Only the middle one may change.
  KCIceOrderModel order =
      OrderOf({Served(IceCream({"ice_chocolate"})), IceCream({"ice_chocolate"}, "wafer"), IceCream({"ice_mint"})},
              {KCFoodBeverageOrderModel::CreateCupcake(1)});
  ASSERT_TRUE(ReorderIceCream(built, order));
  EXPECT_EQ(order.IceCreams[0].CreamIds, std::vector<std::string>{"ice_chocolate"}) << "the served one stays";
  EXPECT_TRUE(order.IceCreams[1].Takes(built));
  EXPECT_EQ(order.IceCreams[2].CreamIds, std::vector<std::string>{"ice_mint"});
  EXPECT_TRUE(order.Wants(order.FoodBeverages.front())) << "the cupcake is still wanted";

  // With nothing left to take, the call must answer false and leave the order alone, which the
  // check on Wants confirms.
  KCIceOrderModel allServed = OrderOf({Served(IceCream({"ice_chocolate"}))});
  EXPECT_FALSE(ReorderIceCream(built, allServed));
  EXPECT_FALSE(allServed.Wants(built));
}

// --- hand-overs -----------------------------------------------------------------------------------

TEST(FindTaker, TheFirstPresentCustomerWhoseOrderStillWantsItAndNothingFliesTo) {
  const KCIceOrderModel vanilla = OrderOf({IceCream({"ice_vanilla"})});
  // The mint keeps this order open, so the customer is passed over because its vanilla is already
  // served and not because the order is finished.
  const KCIceOrderModel servedVanilla = OrderOf({Served(IceCream({"ice_vanilla"})), IceCream({"ice_mint"})});
  const KCIceOrderModel chocolate = OrderOf({IceCream({"ice_chocolate"})});
  struct Case {
    const char* name;
    std::vector<PresentCustomer> present;
    std::optional<std::size_t> taker;
  };
  // An entry written with the order alone leaves the in-flight flag at false. The expected number
  // is the position in the list, so skipping the first customer gives 1.
  const Case cases[] = {
      {"the first in call-up order of two who want it", {{&chocolate}, {&vanilla}, {&vanilla}}, 1},
      {"not one an item flies to", {{&vanilla, true}, {&vanilla}}, 1},
      {"not one whose vanilla was served already", {{&servedVanilla}, {&vanilla}}, 1},
      {"not one without an order", {{nullptr}, {&vanilla}}, 1},
      {"nobody wants it", {{&chocolate}, {&servedVanilla}, {&vanilla, true}}, std::nullopt},
      {"nobody present", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindTaker(c.present, IceCream({"ice_vanilla"})), c.taker);
  }
}

TEST(FindTaker, AnyMilkshakeServesAMilkshakeOrderWhateverItsLevel) {
  const KCIceOrderModel cupcake = OrderOf({IceCream({"ice_vanilla"})}, {KCFoodBeverageOrderModel::CreateCupcake(1)});
  const KCIceOrderModel milkshake =
      OrderOf({IceCream({"ice_vanilla"})}, {KCFoodBeverageOrderModel::CreateMilkshake(1)});
  const std::vector<PresentCustomer> present = {{&cupcake}, {&milkshake}};
  // A level 3 milkshake goes to the customer who ordered level 1, since the kind of item decides.
  // The next line checks the same for a cupcake, which goes to the other customer.
  EXPECT_EQ(FindTaker(present, KCFoodBeverageOrderModel::CreateMilkshake(3)), 1u);
  EXPECT_EQ(FindTaker(present, KCFoodBeverageOrderModel::CreateCupcake(2)), 0u);
}

TEST(JudgeLanding, AnOrderCompletedInFlightIsServedEvenWhenPatienceRanOut) {
  struct Case {
    bool orderComplete, patienceRanOut;
    Landing landing;
  };
  // All four combinations. Completion outranks patience, so patience decides only while something
  // is still missing from the order.
  const Case cases[] = {{true, false, Landing::Served},
                        {true, true, Landing::Served},
                        {false, false, Landing::Waits},
                        {false, true, Landing::SentAway}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.orderComplete) + std::to_string(c.patienceRanOut));
    EXPECT_EQ(JudgeLanding(c.orderComplete, c.patienceRanOut), c.landing);
  }
}

TEST(IsLike, PatienceAbove049IsALike) {
  // The bound itself is excluded: 0.49 is no like, while 0.4901 already is one.
  const std::pair<float, bool> cases[] = {{0.0f, false}, {0.49f, false}, {0.4901f, true}, {0.5f, true}, {1.0f, true}};
  for (const auto& [patience, like] : cases) EXPECT_EQ(IsLike(patience), like) << patience;
}

// --- coins ----------------------------------------------------------------------------------------

TEST(Pay, EachIngredientAtThePlayersCurrentLevel) {
  KCIceCreamGameModel config;
  // The first number of each step is what the ingredient pays at that level: a cone pays 1 at
  // level 1 and 3 at level 2. There is deliberately no entry for "nut".
  config.ingredUpgrades = {{"cone", {{1, 0}, {3, 0}}},
                           {"ice", {{2, 0}, {5, 0}}},
                           {"cherry", {{4, 0}}},
                           {"milkshake", {{10, 0}, {20, 0}}},
                           {"cupcake", {{7, 0}}}};
  KCIceCreamProgressModel progress;
  // Cherry and cupcake get no progress entry, and nut gets one without having an upgrade, which
  // sets up the three gaps tested below. An entry that is left alone stands at level 1.
  for (const char* id : {"cone", "ice", "milkshake", "nut"}) progress.ingredients.emplace_back(id);
  // The level index counts from 1, so 2 selects the second step. The positions in this list follow
  // the order of the ids in the loop above.
  progress.ingredients[0].lvl.idx = 2;  // cone: 3 a cone
  progress.ingredients[2].lvl.idx = 2;  // milkshake: 20
  struct IceCase {
    const char* name;
    KCIceCreamOrderModel iceCream;
    int pay;
  };
  // Flavours have no upgrade of their own and are paid through "ice" at level 1, 2 a scoop: the
  // cone's 3 plus two scoops makes 7. The cherry has a price of 4 but no progress entry, so it
  // adds nothing and the sum stays 5.
  const IceCase iceCases[] = {
      {"a cone and two scoops through the upgrade ice", IceCream({"ice_vanilla", "ice_mint"}), 3 + 2 + 2},
      {"a topping without a progress entry adds nothing", IceCream({"ice_vanilla"}, "cherry"), 3 + 2},
      {"an ingredient without an upgrade adds nothing", IceCream({"nut"}), 3},
  };
  for (const IceCase& c : iceCases) EXPECT_EQ(IceCreamPay(config, progress, c.iceCream), c.pay) << c.name;

  EXPECT_EQ(ItemPay(config, progress, KCFoodBeverageOrderModel::CreateMilkshake(1)), 20)
      << "at the current level, not the ordered one";
  // Food and drink differ from toppings here: a cupcake without a progress entry is paid at level
  // 1, while a cherry without one pays nothing.
  EXPECT_EQ(ItemPay(config, progress, KCFoodBeverageOrderModel::CreateCupcake(1)), 7) << "level 1 without an entry";
}

// --- objective and stars --------------------------------------------------------------------------

struct ScoreCase {
  const char* name;
  ServeType type;
  int target;
  std::vector<float> servedAtPatience;  // customers served in full, in turn
  int lost;
  int coins;
  int steps;
  bool reached;
  int stars;
};

TEST(Score, CountsTheObjectiveAndTheStars) {
  // A miss is a customer lost or one served without a like. No miss gives 3 stars, one or two give
  // 2, and three give 1, so a like, a customer at 0.3 and one lost make two misses and 2 stars.
  // Stars do not depend on the objective: one short of the target still shows 3.
  const ScoreCase cases[] = {
      {"every served customer counts", ServeType::Customers, 3, {1, 0.2f, 0.8f}, 0, 0, 3, true, 2},
      {"one short of the target", ServeType::Customers, 3, {1, 1}, 0, 0, 2, false, 3},
      {"the counter stops at its target", ServeType::Customers, 2, {1, 1, 1}, 0, 0, 2, true, 3},
      {"a like at 0.5 counts, 0.49 does not", ServeType::Likes, 2, {0.5f, 0.49f}, 0, 0, 1, false, 2},
      {"one served after its patience ran out is no like", ServeType::Likes, 1, {0}, 0, 0, 0, false, 2},
      {"coins met exactly at the target", ServeType::Coins, 20, {1}, 0, 20, 0, true, 3},
      {"a coin short", ServeType::Coins, 20, {1}, 0, 19, 0, false, 3},
      {"two misses in all: two stars", ServeType::Customers, 5, {1, 0.3f}, 1, 0, 2, false, 2},
      {"three misses: one star", ServeType::Customers, 5, {0.3f}, 2, 0, 1, false, 1},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    Score score(c.type, c.target);
    for (float patience : c.servedAtPatience) score.CountServed(IsLike(patience));
    for (int i = 0; i < c.lost; ++i) score.CountLost();
    EXPECT_EQ(score.Steps(), c.steps);
    // Coins are passed in from outside, as the score counts only customers. In a coins level the
    // steps stay 0 and the objective is met from the exact target on: 20 of 20 is enough, 19 is
    // not.
    EXPECT_EQ(score.IsObjectiveReached(c.coins), c.reached);
    EXPECT_EQ(score.Stars(), c.stars);
    EXPECT_EQ(score.Reached(c.coins), c.type == ServeType::Coins ? c.coins : c.steps);
  }
}

TEST(Score, SaysWhenTheCounterSteps) {
  Score score(ServeType::Likes, 1);
  // The return value says whether the counter moved, not whether the customer was served. With a
  // target of 1, a customer without a like moves nothing, the first like fills the counter and the
  // next finds it full.
  EXPECT_FALSE(score.CountServed(false));
  EXPECT_TRUE(score.CountServed(true));
  EXPECT_FALSE(score.CountServed(true)) << "full";
  EXPECT_FALSE(Score(ServeType::Coins, 5).CountServed(true)) << "coins count no steps";
}

// --- the end --------------------------------------------------------------------------------------

// What happens to the level, as the controller passes it on.
enum class Step {
  Fly,          // a hand-over takes off
  LandServed,   // it lands and completes its customer's order, the objective not reached
  LandWinning,  // it lands and completes the order that reaches the objective
  LandPart,     // it lands, more items to come
  ZeroClock,    // the countdown reaches 0:00
  Trash,        // the no-trash rule's loss arrives
  Angry,        // the no-angry rule's loss arrives
  WrapUp,       // the win after the objective
};

// Turns a scripted step into the calls on the outcome and hands back the change they report.
// Take-offs and landings have to pair up, because the outcome holds back the loss at 0:00 while
// something is still in flight.
LevelChange Apply(Outcome& outcome, Step step) {
  switch (step) {
    case Step::Fly:
      outcome.TakeOff();
      return LevelChange::None;
    case Step::LandServed:
    case Step::LandWinning:
      // When Land() answers false the landing no longer counts, and the objective is not even
      // looked at.
      if (!outcome.Land()) return LevelChange::None;
      // Also covers the clock: with time already up and nothing else in flight, an order that does
      // not reach the objective turns into the loss here.
      return outcome.CheckComplete(step == Step::LandWinning);
    case Step::LandPart:
      // An incomplete order cannot reach the objective, so only the postponed time-out is left to
      // ask about.
      return outcome.Land() ? outcome.CheckTimeOut() : LevelChange::None;
    case Step::ZeroClock:
      return outcome.RunOutOfTime();
    case Step::Trash:
      return outcome.Lose(ViolationType::Trashed);
    case Step::Angry:
      return outcome.Lose(ViolationType::Angry);
    case Step::WrapUp:
      return outcome.Win();
  }
  // Each listed step returns inside the switch, so only a value outside the enum gets here.
  return LevelChange::None;
}

struct EndCase {
  const char* name;
  std::vector<std::pair<Step, LevelChange>> steps;  // each step and what it changes
  // Complete and over are separate states: the objective can be reached while the level still
  // waits for its wrap-up, as in the case that ends complete but not over.
  bool complete, over, win;
  std::optional<ViolationType> violation;  // checked on a loss
};

TEST(Outcome, DecidesTheEndAtTheEdges) {
  using enum Step;
  using C = LevelChange;
  // With two flights, the clock at 0:00 changes nothing, the first landing changes nothing because
  // one item is still in the air, and the second brings the loss, recorded as a time-out. Once the
  // objective is completed, later losses and the clock report no change and the wrap-up still
  // wins; after a loss, neither a winning landing nor the wrap-up changes anything.
  const EndCase cases[] = {
      {"0:00 with nothing in flight loses at once", {{ZeroClock, C::Lost}}, false, true, false, ViolationType::TimeOut},
      {"a hand-over in flight at 0:00 lands, counts and wins",
       {{Fly, C::None}, {ZeroClock, C::None}, {LandWinning, C::Completed}, {WrapUp, C::Won}},
       true,
       true,
       true,
       std::nullopt},
      {"one in flight at 0:00 that does not complete the objective loses as it lands",
       {{Fly, C::None}, {ZeroClock, C::None}, {LandServed, C::Lost}},
       false,
       true,
       false,
       ViolationType::TimeOut},
      {"the last of two flights decides",
       {{Fly, C::None}, {Fly, C::None}, {ZeroClock, C::None}, {LandPart, C::None}, {LandServed, C::Lost}},
       false,
       true,
       false,
       ViolationType::TimeOut},
      {"a loss after the winning hand-over is void",
       {{Fly, C::None}, {LandWinning, C::Completed}, {Trash, C::None}, {Angry, C::None}, {WrapUp, C::Won}},
       true,
       true,
       true,
       std::nullopt},
      {"the clock after the winning hand-over is void",
       {{Fly, C::None}, {LandWinning, C::Completed}, {ZeroClock, C::None}, {WrapUp, C::Won}},
       true,
       true,
       true,
       std::nullopt},
      {"an item landing after a loss counts for nothing",
       {{Fly, C::None}, {Angry, C::Lost}, {LandWinning, C::None}, {WrapUp, C::None}},
       false,
       true,
       false,
       ViolationType::Angry},
      {"the objective is announced once",
       {{Fly, C::None}, {Fly, C::None}, {LandWinning, C::Completed}, {LandWinning, C::None}},
       true,
       false,
       false,
       std::nullopt},
      {"a served customer before 0:00 is no loss",
       {{Fly, C::None}, {LandServed, C::None}},
       false,
       false,
       false,
       std::nullopt},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcome;
    // Each reported change is compared in turn, so a wrong intermediate answer is caught even when
    // the final state comes out right. A mismatch does not stop the later steps.
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(Apply(outcome, c.steps[i].first), c.steps[i].second) << "step " << i;
    EXPECT_EQ(outcome.IsComplete(), c.complete);
    EXPECT_EQ(outcome.IsOver(), c.over);
    EXPECT_EQ(outcome.IsWin(), c.win);
    // Cases that do not end in a loss leave this empty, and the stored violation is then not read.
    if (c.violation) {
      EXPECT_EQ(outcome.Violation(), *c.violation);
    }
  }
}

TEST(Outcome, InputStopsAtZeroWhileTheLastHandOverIsStillInFlight) {
  Outcome outcome;
  EXPECT_TRUE(outcome.IsPlaying());
  // The take-off has to come before the clock runs out; with nothing in flight the next call would
  // lose at once and the level would be over.
  outcome.TakeOff();
  outcome.RunOutOfTime();
  EXPECT_FALSE(outcome.IsPlaying());
  EXPECT_FALSE(outcome.IsCompleteOrOver()) << "not over before it lands";
}

}  // namespace
}  // namespace Kuv::Cook::LevelRules
