// The automatic player: the line it prints at a level's end, and its decisions: what it taps next
// in a level, set up as a situation (an order at the counter, an ice cream half built, a customer
// about to leave), and what it buys in the menu with the coins it has.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "autoplay/AutoPlayer.h"
#include "autoplay/GameBot.h"
#include "autoplay/MenuBot.h"
#include "e2e/GameWorld.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "records/IceCreamOrders.h"

namespace {

using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;

using testing_support::IceCream;

TEST(LevelResult, OneLineOfJsonInTheOrderOthersReadIt) {
  autoplay::LevelResult lost;
  lost.level = 12;
  lost.reason = "trash";
  lost.coins = 40;
  lost.served = 4;
  lost.lostCustomers = 1;
  // The time is printed with one decimal, rounded and not cut off: 33.26 becomes 33.3.
  lost.time = 33.26;
  EXPECT_EQ(lost.Json(),
            R"({"level":12,"result":"lost","reason":"trash","coins":40,"served":4,"lost_customers":1,"time":33.3})");
}

TEST(CanBecome, OnlyAnIceCreamThatIsTheOrdersBeginning) {
  struct Case {
    KCIceCreamOrderModel built;
    bool canBecome;
  };
  // Two scoops and a topping let the cases vary each part alone: scoops must match the wanted list
  // from its start, in order and without extras, while the topping may be absent but not
  // different.
  const KCIceCreamOrderModel wanted = IceCream({"ice_vanilla", "ice_mint"}, "cherry");
  for (const Case& c : {
           Case{IceCream({}, {}), true},
           Case{IceCream({"ice_vanilla"}), true},
           Case{IceCream({"ice_vanilla", "ice_mint"}), true},
           Case{IceCream({"ice_vanilla"}, "cherry"), true},  // a topping may come before the last scoop
           Case{IceCream({"ice_mint"}), false},              // the order of the scoops counts
           Case{IceCream({"ice_vanilla", "ice_mint", "ice_banana"}), false},
           Case{IceCream({"ice_vanilla"}, "wafer"), false},
       })
    EXPECT_EQ(autoplay::CanBecome(c.built, wanted), c.canBecome) << testing::PrintToString(c.built.CreamIds);
  // The case table always wants a cherry, so an order without any topping needs its own check.
  EXPECT_FALSE(autoplay::CanBecome(IceCream({}, "cherry"), IceCream({"ice_vanilla"})))
      << "a topping the order lacks is never accepted";
}

// One customer at the counter with a scripted order, the rest of the level held still.
class GameBotSituation : public testing_support::GameWorldTest {
 protected:
  // Opens the level afresh, steps up to 600 frames until somebody stands at the counter, then
  // replaces that customer's order with the scripted one. Because the level is reopened, an ice
  // cream built for an earlier case does not carry over to the next.
  Kuv::Cook::KuvCookIceCreamCustomer& Customer(int level, KCIceOrderModel order) {
    Open(level);
    for (int i = 0; Gc()->CurActiveCustomers().empty() && i < 60 * 10; ++i) Frames(1);
    EXPECT_FALSE(Gc()->CurActiveCustomers().empty()) << "no customer came";
    auto& customer = *Gc()->CurActiveCustomers().front();
    customer.SetOrder(std::move(order));
    return customer;
  }
  // Puts the ice cream together directly on its station from the models of the level's own boxes,
  // without any taps. The cone goes first, then the scoops in order, then the topping. The level
  // has to offer each flavour and topping named here.
  void Build(const KCIceCreamOrderModel& built) {
    auto& iceCream = *Gc()->stations.iceCream;
    iceCream.SetConeModel(Gc()->stations.iceCone->Model());
    for (const auto& id : built.CreamIds) iceCream.AddCream(Box(id).Model());
    if (built.ToppingId) iceCream.AddTopping(*ToppingBox(*built.ToppingId).Model());
  }
  // Turns the bot's decision into text: what it does, " twice" if the tap is a double one, then
  // the name of the tapped object. Tests compare just the start of it, so they do not depend on
  // object names. A tap that converts to false reads "nothing".
  std::string Next() {
    autoplay::GameTap tap = autoplay::NextGameTap(*Gc());
    if (!tap) return "nothing";
    const std::string& name = tap.target->Name();
    return std::string(tap.what) + (tap.twice ? " twice" : "") + " " + name;
  }
  static KCIceOrderModel Order(KCIceCreamOrderModel iceCream, std::vector<KCFoodBeverageOrderModel> items = {}) {
    KCIceOrderModel order;
    order.IceCreams.push_back(std::move(iceCream));
    order.FoodBeverages = std::move(items);
    return order;
  }
};

TEST_F(GameBotSituation, BuildsTheOrderStepByStepAndHandsItOver) {
  struct Case {
    std::optional<KCIceCreamOrderModel> built;  // none: an empty counter
    std::string next;
  };
  const KCIceCreamOrderModel wanted = IceCream({"ice_vanilla", "ice_chocolate"}, "cherry");
  // The cases walk through a whole order: cone, first scoop, second scoop, topping, handing over.
  // The last one starts with chocolate where vanilla is wanted, which no further scoop can repair,
  // so the bot throws it away with a double tap.
  for (const Case& c : {
           Case{std::nullopt, "cone"},
           Case{IceCream({}), "flavour"},
           Case{IceCream({"ice_vanilla"}), "flavour"},
           Case{IceCream({"ice_vanilla", "ice_chocolate"}), "topping"},
           Case{IceCream({"ice_vanilla", "ice_chocolate"}, "cherry"), "serve"},
           Case{IceCream({"ice_chocolate"}), "trash twice"},
       }) {
    SCOPED_TRACE(c.next);
    Customer(21, Order(wanted));
    if (c.built) Build(*c.built);
    const std::string next = Next();
    EXPECT_EQ(next.substr(0, c.next.size()), c.next) << next;
    if (c.next == "flavour") {
      // The number of scoops already built is the index of the next one wanted: with none it is 0,
      // vanilla; with one it is 1, chocolate. The flavour cases all have a built ice cream, so the
      // optional is set here.
      const std::string& flavour = wanted.CreamIds[c.built->CreamIds.size()];
      EXPECT_NE(next.find(Box(flavour).Object().Name()), std::string::npos) << "the box of " << flavour;
    }
  }
}

TEST_F(GameBotSituation, AWrongIceCreamStaysWhereThrowingItAwayLosesTheLevel) {
  Customer(22, Order(IceCream({"ice_vanilla"})));
  // Confirms the premise first: if level 22 allowed trashing, the bot would have a move and the
  // expectation below would mean nothing.
  ASSERT_FALSE(Gc()->CanTrash());
  Build(IceCream({"ice_chocolate"}));
  EXPECT_EQ(Next(), "nothing");
}

TEST_F(GameBotSituation, ACandyForACustomerAboutToLeaveWhileTheJarHasOne) {
  for (int candies : {1, 0}) {
    SCOPED_TRACE(candies);
    auto& customer = Customer(21, Order(IceCream({"ice_vanilla"})));
    // Half the threshold puts the customer clearly below it, so the number of candies is the one
    // thing that differs between the two rounds.
    customer.SetCurPatienceAmount(autoplay::kLowPatience / 2);
    Gc()->stations.candyJar->SetCount(candies);
    // Five characters are compared in both rounds, which is why "cone " carries its trailing
    // space. With an empty jar the bot goes back to building the order.
    EXPECT_EQ(Next().substr(0, 5), candies ? "candy" : "cone ");
  }
}

TEST_F(GameBotSituation, AReadyMilkshakeGoesBeforeTheIceCream) {
  KCFoodBeverageOrderModel shake;
  shake.Id = "milkshake";
  Customer(21, Order(IceCream({"ice_vanilla"}), {shake}));
  EXPECT_EQ(Next().substr(0, 4), "cone") << "nothing to collect yet";
  // Fills the milkshake area, so the same order now has something to collect and the bot's choice
  // moves from the cone to the milkshake.
  Gc()->stations.milkshakeArea->ShowMax();
  EXPECT_EQ(Next().substr(0, 9), "milkshake");
}

// A wrong tap lands on another box or station the level has, never on the planned one, and now
// and then on each of them.
TEST_F(GameBotSituation, AMistakeGoesToAnotherBoxOrStation) {
  Customer(21, Order(IceCream({"ice_vanilla"})));
  const engine::SceneObject* planned = &Gc()->stations.iceBoxes.front()->Object();
  std::set<const engine::SceneObject*> hit;
  // The choice varies from call to call, so many draws are collected. That the planned box is
  // avoided is checked on each draw; that other targets are reached is checked on the whole set
  // afterwards.
  for (int i = 0; i < 400; ++i) {
    autoplay::GameTap wrong = autoplay::WrongTap(*Gc(), planned);
    ASSERT_TRUE(wrong);
    EXPECT_NE(wrong.target, planned);
    EXPECT_FALSE(wrong.twice);
    hit.insert(wrong.target);
  }
  EXPECT_TRUE(hit.count(&Gc()->stations.iceCone->Object()));
  // The planned box is the first one, so the last must be a different box: the level needs at
  // least two flavours for this to hold.
  EXPECT_TRUE(hit.count(&Gc()->stations.iceBoxes.back()->Object()));
  EXPECT_TRUE(hit.count(&Gc()->stations.toppingBoxes.front()->Object()));
}

// The upgrades bought in the menu, from a fresh progress.
class MenuUpgrades : public testing_support::GameWorldTest {
 protected:
  void SetUp() override { Load(1); }
  // Coins and level index are passed in apart from the saved progress, so a test can ask about an
  // amount the player does not have. What was already bought still comes from the progress.
  std::optional<autoplay::UpgradeChoice> Next(int coins, int levelIdx) {
    return autoplay::NextUpgrade(Data().iceCreamConfig, Data().ProgressModel(), coins, levelIdx);
  }
};

TEST_F(MenuUpgrades, TheCheapestStepThatMattersForTheNextLevel) {
  const auto& game = Data().GameConfig();
  // The cost at index 1 is the price of the cone's second step. One coin less must buy nothing and
  // the exact amount must be enough, which pins down both the comparison and the cheapest choice.
  const int coneStep2 = Data().iceCreamConfig.GetIngredUpgradeModel("cone")->steps[1].cost;
  EXPECT_FALSE(Next(coneStep2 - 1, 0)) << "too few coins for anything";
  auto first = Next(coneStep2, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, "cone");
  EXPECT_EQ(first->tab, "ingredients");
  EXPECT_EQ(first->cost, coneStep2);

  // With coins to spare, nothing is bought for what the next level does not have yet.
  Data().SetCoins(100000);
  auto early = Next(Data().Coins(), 0);
  ASSERT_TRUE(early);
  // Buys whatever is proposed until nothing is left to propose. The limit of 50 keeps an endless
  // chain of proposals from hanging the test; reaching it leaves a proposal standing and fails the
  // check after the loop.
  for (int i = 0; i < 50 && early; ++i) {
    EXPECT_NE(early->id, "milkshake_maker");
    EXPECT_NE(early->id, "cherry");
    // The id may name an ingredient or a piece of kitchenware. The second purchase is tried only
    // if the first returns false, so one proposal is not paid for twice.
    ASSERT_TRUE(Data().UpgradeIngredient(early->id, early->cost) || Data().UpgradeKitchenware(early->id, early->cost));
    early = Next(Data().Coins(), 0);
  }
  EXPECT_FALSE(early) << "cone and flavours maxed: nothing else matters on the first level";
  // What matters on the first level is maxed by now, so at the milkshake's level the proposal has
  // to come from what was held back before: the milkshake, its maker or a topping.
  auto later = Next(100000, game.lvlForMilkshake);
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->id == "milkshake_maker" || later->id == "milkshake" || later->id == "cherry" ||
              later->id == "sprinkles")
      << later->id;
}

}  // namespace
