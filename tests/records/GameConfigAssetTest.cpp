// Walks the game configuration packed with the app: what the game reads must be there, and the
// curve must stay gentle enough for young children.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "engine/Resources.h"
#include "records/KCIceCreamConstants.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace Kuv::Cook {
namespace {

class GameConfigAsset : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    auto loaded = KuvCookIceCreamGameConfig::Load(world.GetResources());
    ASSERT_TRUE(loaded) << "the configuration asset is missing or not valid";
    config = std::move(*loaded);
  }
  const KCIceCreamGameModel& Game() const { return config.gameConfig; }
  int LevelCount() const { return static_cast<int>(config.levels.size()); }

  KuvCookIceCreamGameConfig config;
};

TEST_F(GameConfigAsset, EveryKeyInTheFileIsOneTheGameReads) {
  // A misspelt key would be ignored silently and leave its default: the file must read back whole.
  auto path = world.GetResources().Resolve(KuvCookIceCreamGameConfig::DefaultPath, {"json"});
  ASSERT_TRUE(path);
  auto keyPaths = [](const engine::Json& json) {
    std::vector<std::string> paths;
    const engine::Json flat = json.flatten();
    for (const auto& [key, value] : flat.items()) paths.push_back(key);
    return paths;
  };
  engine::Json file = engine::Json::parse(*engine::ReadFile(*path));
  EXPECT_EQ(keyPaths(engine::Json(config)), keyPaths(file));
}

TEST_F(GameConfigAsset, HasAboutFortyWellFormedLevels) {
  EXPECT_GE(LevelCount(), 35);
  EXPECT_LE(LevelCount(), 45);
  for (int i = 0; i < LevelCount(); ++i) {
    const auto& level = config.levels[static_cast<std::size_t>(i)];
    SCOPED_TRACE("level index " + std::to_string(i));
    EXPECT_GE(static_cast<int>(level.serveType), 0);
    EXPECT_LE(static_cast<int>(level.serveType), 2);
    EXPECT_GT(level.serveCount, 0);
    EXPECT_GE(level.maxCustomer, 1);
    EXPECT_GE(level.maxCream, 1);
    EXPECT_GE(level.timeLimit, 0);
    EXPECT_GT(level.patienceSpeed.min, 0);
    EXPECT_LE(level.patienceSpeed.min, level.patienceSpeed.max);
    // At least half a minute of patience for every customer.
    EXPECT_LE(level.patienceSpeed.max, 1.0f / 30);
    // Steady arrivals no closer than a young child can serve one order.
    if (level.HasArrivalInterval()) {
      EXPECT_GE(level.arrivalInterval, 6.0f);
    }
  }
}

// With steady arrivals the objective needs its customers to come: the clock must hold every one of
// them with a customer's interval to spare. Coins are left out, what a customer pays varies.
TEST_F(GameConfigAsset, ATimedLevelWithSteadyArrivalsLeavesTimeForTheCustomersItNeeds) {
  for (std::size_t i = 0; i < config.levels.size(); ++i) {
    const auto& level = config.levels[i];
    if (!level.HasArrivalInterval() || !level.HasTimeLimit() || level.serveType == ServeType::Coins) continue;
    SCOPED_TRACE("level index " + std::to_string(i));
    EXPECT_GE(static_cast<float>(level.timeLimit), level.arrivalInterval * static_cast<float>(level.serveCount + 1));
  }
}

TEST_F(GameConfigAsset, TheCurveNeverGetsEasierThenHarderAtOnce) {
  for (std::size_t i = 1; i < config.levels.size(); ++i) {
    const auto& prev = config.levels[i - 1];
    const auto& cur = config.levels[i];
    SCOPED_TRACE("level index " + std::to_string(i));
    EXPECT_GE(cur.maxCream, prev.maxCream);
    EXPECT_GE(cur.maxCustomer, prev.maxCustomer);
    EXPECT_LE(cur.maxCustomer, prev.maxCustomer + 1);
    EXPECT_GE(cur.patienceSpeed.min, prev.patienceSpeed.min);
  }
}

TEST_F(GameConfigAsset, FirstLevelIsTheChocolateLesson) {
  // The first-level tutorial points at the "ice_chocolate" box: it must be the only flavour, with
  // one scoop, no topping, no drinks and no rules, so every order is the one it teaches.
  const auto& first = config.levels.front();
  EXPECT_EQ(first.serveType, ServeType::Customers);
  EXPECT_EQ(first.maxCream, 1);
  EXPECT_EQ(first.maxCustomer, 1);
  EXPECT_FALSE(first.HasTimeLimit());
  EXPECT_FALSE(first.cantTrash);
  EXPECT_FALSE(first.cantAngry);
  std::vector<std::string> firstFlavours;
  for (const auto& flavour : Game().lvlIceCreams)
    if (flavour.lvlToUnlock <= 0) firstFlavours.push_back(flavour.id);
  EXPECT_EQ(firstFlavours, std::vector<std::string>{"ice_chocolate"});
  for (const auto& topping : Game().lvlToppings) EXPECT_GT(topping.lvlToUnlock, 1) << topping.id;
  EXPECT_GT(Game().lvlForMilkshake, 1);
}

TEST_F(GameConfigAsset, EverythingIsIntroducedGradually) {
  std::set<ServeType> types;
  int firstTimed = -1, firstCantTrash = -1, firstCantAngry = -1;
  for (int i = 0; i < LevelCount(); ++i) {
    const auto& level = config.levels[static_cast<std::size_t>(i)];
    types.insert(level.serveType);
    if (level.HasTimeLimit() && firstTimed < 0) firstTimed = i;
    if (level.cantTrash && firstCantTrash < 0) firstCantTrash = i;
    if (level.cantAngry && firstCantAngry < 0) firstCantAngry = i;
  }
  EXPECT_EQ(types.size(), 3u);
  EXPECT_GE(firstTimed, 5);
  EXPECT_GE(firstCantTrash, 5);
  EXPECT_GT(firstCantAngry, firstCantTrash);
  // Milkshakes from a middle level, cupcakes a few levels later, both reachable.
  EXPECT_GE(Game().lvlForMilkshake, LevelCount() / 4);
  EXPECT_LE(Game().lvlForMilkshake, LevelCount() / 2);
  EXPECT_GT(Game().lvlForCupcake, Game().lvlForMilkshake);
  EXPECT_LT(Game().lvlForCupcake, LevelCount() * 2 / 3);
  for (const auto& item : Game().lvlIceCreams) EXPECT_LT(item.lvlToUnlock, LevelCount()) << item.id;
  for (const auto& item : Game().lvlToppings) EXPECT_LT(item.lvlToUnlock, LevelCount()) << item.id;
}

TEST_F(GameConfigAsset, KitchenwareTheGameReadsHasStepsForEveryLevel) {
  for (std::string_view id : {KCIceCreamConstants::MilkshakeMakerId, KCIceCreamConstants::OvenId}) {
    SCOPED_TRACE(std::string(id));
    const auto* upgrade = config.GetKitchenwareUpgradeModel(id);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_FALSE(upgrade->steps.empty());
    for (int lvl = 1; lvl <= Game().MaxKitchenwareSteps(id); ++lvl) {
      const auto* step = Game().GetKitchenwareStep(id, lvl);
      ASSERT_NE(step, nullptr);
      EXPECT_GT(step->duration, 0);
      EXPECT_GT(step->slot, 0);
      if (lvl == 1) continue;
      const auto* prev = Game().GetKitchenwareStep(id, lvl - 1);
      EXPECT_GT(step->cost, prev->cost) << "a step that is paid for costs more than the one before";
      EXPECT_LE(step->duration, prev->duration);
      EXPECT_GE(step->slot, prev->slot);
    }
  }
}

TEST_F(GameConfigAsset, EveryIngredientEarnsCoinsAtEveryLevelAndUpgradesPay) {
  std::vector<std::string> ingredients{std::string(KCIceCreamConstants::ConeId),
                                       std::string(KCIceCreamConstants::MilkshakeId),
                                       std::string(KCIceCreamConstants::CupcakeId)};
  for (const auto& item : Game().lvlIceCreams) ingredients.push_back(item.id);
  for (const auto& item : Game().lvlToppings) ingredients.push_back(item.id);

  KCIceCreamProgressModel progress(Game());
  for (const std::string& id : ingredients) {
    SCOPED_TRACE(id);
    const auto* upgrade = Game().GetIngredUpgradeOf(id);
    ASSERT_NE(upgrade, nullptr) << "nothing prices this ingredient";
    ASSERT_NE(progress.FindIngredProgress(Game().IngredLevelId(id)), nullptr) << "a new game has no level for it";
    KCIceCreamItemProgressModel level(upgrade->id);
    for (int lvl = 1; lvl <= static_cast<int>(upgrade->steps.size()); ++lvl) {
      level.lvl.idx = lvl;
      const int value = Game().GetIngredCost(id, level);
      EXPECT_GT(value, 0) << "at level " << lvl;
      if (lvl == 1) continue;
      const auto& step = upgrade->steps[static_cast<std::size_t>(lvl - 1)];
      const auto& prev = upgrade->steps[static_cast<std::size_t>(lvl - 2)];
      EXPECT_GT(step.value, prev.value) << "an upgrade raises what the ingredient earns";
      EXPECT_GT(step.cost, prev.cost) << "a step that is paid for costs more than the one before";
    }
  }
}

TEST_F(GameConfigAsset, IdsAreUniqueAndToppingsKnowTheirUnlockLevel) {
  auto unique = [](const auto& list) {
    std::set<std::string> ids;
    for (const auto& item : list) ids.insert(item.id);
    return ids.size() == list.size();
  };
  EXPECT_TRUE(unique(Game().lvlIceCreams));
  EXPECT_TRUE(unique(Game().lvlToppings));
  EXPECT_TRUE(unique(Game().kitchenwareUpgrades));
  EXPECT_TRUE(unique(Game().ingredUpgrades));
  // Topping boxes find their unlock level by id in lvlToppings; flavour ids must not be mistaken
  // for toppings.
  for (const auto& topping : Game().lvlToppings) {
    EXPECT_EQ(Game().FindTopping(topping.id), &topping);
    for (const auto& flavour : Game().lvlIceCreams) EXPECT_NE(topping.id, flavour.id);
  }
}

}  // namespace
}  // namespace Kuv::Cook
