/*
 * Checks how upgrade tables and a player's levels combine: which entry holds an ingredient's
 * level, which step that level selects and what an ice cream then earns. A small hand-made game
 * supplies the tables, a progress model built from it starts with one level-one entry for each,
 * and prices come from giving both to the game model. Flavours whose ids start with ice_ share the
 * ice entry, so a lookup that is given the game can answer differently from one that is not.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "records/KCIceCreamGameModel.h"

namespace Kuv::Cook {
namespace {

// Step n, counted from 0, is the one for level n + 1. The second number is ten times the first, so
// reading the wrong one shows: cone at level 2 must give 3, not 30.
KCIngredUpgradeModel Ingred(std::string id, std::vector<int> values) {
  KCIngredUpgradeModel upgrade{std::move(id), {}};
  for (int v : values) upgrade.steps.push_back({v, v * 10});
  return upgrade;
}

// A small game: flavours priced through "ice", a topping without any upgrade, two machines.
KCIceCreamGameModel SmallGame() {
  KCIceCreamGameModel game;
  game.kitchenwareUpgrades = {{"milkshake_maker", {{8, 2, 0}, {6, 3, 80}}}, {"oven", {{10, 2, 0}}}};
  game.ingredUpgrades = {Ingred("cone", {2, 3}), Ingred("ice", {3, 5, 8}), Ingred("choco", {4, 6}),
                         Ingred("milkshake", {9})};
  return game;
}

TEST(KCIceCreamProgressModel, NewGameHoldsEveryUpgradeableItemAtLevelOne) {
  KCIceCreamProgressModel progress(SmallGame());
  EXPECT_EQ(progress.candyCount, 3);
  EXPECT_EQ(engine::ToJson(progress),
            R"({"kitchenware":[{"id":"milkshake_maker","lvl":{"idx":1,"isNew":false}},)"
            R"({"id":"oven","lvl":{"idx":1,"isNew":false}}],"ingredients":[)"
            R"({"id":"cone","lvl":{"idx":1,"isNew":false}},{"id":"ice","lvl":{"idx":1,"isNew":false}},)"
            R"({"id":"choco","lvl":{"idx":1,"isNew":false}},{"id":"milkshake","lvl":{"idx":1,"isNew":false}}],)"
            R"("candyCount":3})");
}

TEST(KCIceCreamProgressModel, LookupsUseTheStandardComparisonAndGetOrCreateAppends) {
  KCIceCreamProgressModel progress(SmallGame());
  EXPECT_EQ(progress.GetIngredLevel(" Cone "), 1);
  EXPECT_EQ(progress.GetIngredLevel("vanilla"), -1);
  EXPECT_EQ(progress.GetKitchenwareLevel("OVEN"), 1);

  KCIceCreamItemProgressModel& vanilla = progress.GetIngredProgress("vanilla");
  EXPECT_EQ(vanilla.id, "vanilla");
  EXPECT_EQ(vanilla.Level(), 1);
  // Four entries from the tables and the new one. Asking again with a capital letter finds that
  // entry instead of adding a sixth.
  EXPECT_EQ(progress.ingredients.size(), 5u);
  progress.GetIngredProgress("Vanilla");
  EXPECT_EQ(progress.ingredients.size(), 5u);
  EXPECT_EQ(progress.ConcatIngredWithLevel("vanilla"), "vanilla_1");
}

TEST(KCIceCreamProgressModel, UpgradeStopsAtTheHighestLevel) {
  KCIceCreamItemProgressModel item("cone");
  EXPECT_TRUE(item.Upgrade(2));
  EXPECT_EQ(item.Level(), 2);
  EXPECT_TRUE(item.lvl.isNew);
  EXPECT_TRUE(item.HasMaxed(2));
  // Clears the flag set by the first upgrade, so that the refused one below can be seen not to set
  // it.
  item.UnNew();
  EXPECT_FALSE(item.Upgrade(2));
  EXPECT_FALSE(item.lvl.isNew) << "a refused upgrade leaves isNew as it was";
  // MaxIngredSteps gives -1 for an unknown id, so its result can be passed on without a check.
  EXPECT_FALSE(item.Upgrade(-1)) << "no such upgrade";

  KCIceCreamProgressModel progress(SmallGame());
  EXPECT_FALSE(progress.UpgradeIngredient("vanilla", 5)) << "no entry";
  EXPECT_TRUE(progress.UpgradeKitchenware("Oven", 2));
}

TEST(KCIceCreamItemProgressModel, TitleReplacesUnderscoresAndUpperCases) {
  EXPECT_EQ(KCIceCreamItemProgressModel("mint_choco").Title(), "MINT CHOCO");
  EXPECT_EQ(KCIceCreamItemProgressModel("milkshake_maker").Title(), "MILKSHAKE MAKER");
}

TEST(KCIceCreamGameModel, StepsAreLookedUpByLevel) {
  const KCIceCreamGameModel game = SmallGame();
  const auto* step = game.GetKitchenwareStep("milkshake_maker", 2);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->duration, 6);
  EXPECT_EQ(step->DurationStr(), "6s");
  EXPECT_EQ(game.GetKitchenwareStep("milkshake_maker", 3), nullptr);
  // Levels count from 1, so 0 is outside the range just like 3 in a table of two steps.
  EXPECT_EQ(game.GetKitchenwareStep("milkshake_maker", 0), nullptr);
  EXPECT_EQ(game.GetKitchenwareStep("fridge", 1), nullptr);
  EXPECT_EQ(game.MaxKitchenwareSteps("oven"), 1);
  EXPECT_EQ(game.MaxIngredSteps("ice"), 3);
  EXPECT_EQ(game.MaxIngredSteps("fridge"), -1);
}

struct CostCase {
  const char* id;
  int level;
  int expected;
};

TEST(KCIceCreamGameModel, IngredCostIsPricedByTheIdBeforeTheFirstUnderscore) {
  const KCIceCreamGameModel game = SmallGame();
  const CostCase cases[] = {
      {"cone", 2, 3},       {"ice_chocolate", 1, 3}, {"ice_chocolate", 3, 8},
      {"choco_chip", 2, 6}, {"choco_chip", 3, 0},  // the upgrade has only two steps
      {"cherry", 1, 0},                            // no upgrade at all
      {"milkshake", 1, 9},  {"cone", 0, 0},
  };
  for (const auto& c : cases) {
    KCIceCreamItemProgressModel progress(c.id);
    // Set directly, past the limit that Upgrade keeps, to reach levels without a step.
    // ice_chocolate at level 3 takes the third step of ice, 8; choco_chip at level 3 finds no step
    // and earns 0.
    progress.lvl.idx = c.level;
    EXPECT_EQ(game.GetIngredCost(c.id, progress), c.expected) << c.id << " at level " << c.level;
  }
}

TEST(KCIceCreamGameModel, ScoopsEarnMoreOnceTheirUpgradeIsBought) {
  const KCIceCreamGameModel game = SmallGame();
  KCIceCreamProgressModel progress(game);
  const std::vector<std::string> iceCream{"cone", "", "ice_vanilla", "ice_chocolate"};
  EXPECT_EQ(game.GetIngredsCost(iceCream, progress), 2 + 3 + 3);

  // One purchase raises both scoops from 3 to 5, because they share the ice entry; cone stays at
  // 2, so the total goes from 8 to 12.
  ASSERT_TRUE(progress.UpgradeIngredient("ice", game.MaxIngredSteps("ice")));
  EXPECT_EQ(game.GetIngredsCost(iceCream, progress), 2 + 5 + 5);
  EXPECT_EQ(progress.GetIngredLevel("ice_vanilla", game), 2);
  EXPECT_EQ(progress.ConcatIngredWithLevel("ice_vanilla", game), "ice_vanilla_2");
}

TEST(KCIceCreamGameModel, IngredientLevelsLiveInTheirUpgradesEntry) {
  const KCIceCreamGameModel game = SmallGame();
  KCIceCreamProgressModel progress(game);
  EXPECT_EQ(game.IngredLevelId("ice_mint"), "ice");
  EXPECT_EQ(game.IngredLevelId("cherry"), "cherry");
  EXPECT_EQ(game.IngredLevelId("cone"), "cone");

  // Scoops share the "ice" entry; an ingredient without an upgrade gets its own entry.
  EXPECT_EQ(&progress.GetIngredProgress("ice_mint", game), &progress.GetIngredProgress("ice"));
  progress.GetIngredProgress("cherry", game);
  EXPECT_EQ(progress.ingredients.size(), 5u);
  EXPECT_EQ(progress.ingredients.back().id, "cherry");
}

TEST(KCIceCreamGameModel, OldPerFlavourEntriesAreKeptButNotRead) {
  const KCIceCreamGameModel game = SmallGame();
  KCIceCreamProgressModel progress(game);
  // Without the game this overload makes an entry under the full id, which pricing passes over:
  // ice stays at level 1 and earns 3, not 8.
  progress.GetIngredProgress("ice_mint").lvl.idx = 3;  // as an older save may hold
  EXPECT_EQ(progress.GetIngredLevel("ice_mint", game), 1);
  EXPECT_EQ(game.GetIngredsCost({"cone", "", "ice_mint"}, progress), 2 + 3);
  EXPECT_EQ(progress.GetIngredLevel("ice_mint"), 3);
}

TEST(KCIceCreamGameModel, SkipsEmptyIdsAndIdsWithoutProgress) {
  const KCIceCreamGameModel game = SmallGame();
  KCIceCreamProgressModel progress;
  // The game prices milkshake at 9, but it has no entry here, so the total is 2 and not 11.
  progress.ingredients.emplace_back("cone");
  EXPECT_EQ(game.GetIngredsCost({"cone", "", "milkshake"}, progress), 2);
}

}  // namespace
}  // namespace Kuv::Cook
