// Walks the game configuration and checks that every sprite the stations can ask for exists, for
// every id and every level a player can reach, and that a higher level draws more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/FileIO.h"
#include "engine/Fixture.h"
#include "engine/Resources.h"
#include "level/KuvCookIceCreamPaths.h"
#include "records/KCIceCreamConstants.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace {

namespace Paths = Kuv::Cook::IceCreamPaths;
using Kuv::Cook::KCIceCreamConstants;

class GameArt : public testing_support::WorldTest {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the tests can use config without
  // checking that it loaded.
  void SetUp() override {
    auto loaded = Kuv::Cook::KuvCookIceCreamGameConfig::Load(world.GetResources());
    ASSERT_TRUE(loaded);
    config = std::move(*loaded);
  }
  const Kuv::Cook::KCIceCreamGameModel& Game() const { return config.gameConfig; }
  // Levels 1.. the steps of the upgrade that levels the ingredient (1 when none does).
  int IngredLevels(const std::string& id) const { return std::max(1, Game().MaxIngredSteps(Game().IngredLevelId(id))); }
  // An id without upgrade steps still counts as one level, since its level 1 sprite is drawn too.
  int KitchenLevels(std::string_view id) const { return std::max(1, Game().MaxKitchenwareSteps(id)); }
  // Paths carry no extension; a file in either format satisfies the check.
  bool Exists(const std::string& path) { return world.GetResources().Resolve(path, {"svg", "png"}).has_value(); }
  // Every path one ingredient's levels give, by format.
  template <class Format>
  void AddLevels(std::vector<std::string>& out, int levels, Format format) {
    // Levels start at 1 and the last one is included: levels = 3 gives format(1), format(2) and
    // format(3).
    for (int lvl = 1; lvl <= levels; ++lvl) out.push_back(format(lvl));
  }

  // Flavours, toppings and level counts come from the loaded configuration, so a new entry or
  // upgrade step there is checked without a change here. The part and stage names are spelled out
  // by hand and must follow what the stations ask for.
  std::vector<std::string> EveryPath() {
    std::vector<std::string> paths;
    const std::string cone(KCIceCreamConstants::ConeId);
    AddLevels(paths, IngredLevels(cone), [&](int l) { return Paths::Item(cone, l); });
    for (const auto& flavour : Game().lvlIceCreams) {
      AddLevels(paths, IngredLevels(flavour.id), [&](int l) { return Paths::Item(flavour.id, l); });
      AddLevels(paths, IngredLevels(flavour.id), [&](int l) { return Paths::Box(flavour.id, l); });
      // The lid has one sprite per flavour, whatever the level, so it stays outside AddLevels.
      paths.push_back(Paths::BoxLid(flavour.id));
    }
    for (const auto& topping : Game().lvlToppings) {
      AddLevels(paths, IngredLevels(topping.id), [&](int l) { return Paths::Topping(topping.id, l); });
      AddLevels(paths, IngredLevels(topping.id), [&](int l) { return Paths::ToppingBox(topping.id, l); });
    }
    const std::string shake(KCIceCreamConstants::MilkshakeId);
    for (int l = 1; l <= IngredLevels(shake); ++l) {
      paths.push_back(Paths::Item(shake, l));
      for (const char* part : {"back", "front", "complete"}) paths.push_back(Paths::Milkshake(l, part));
      for (const char* stage : {"half", "almost"}) paths.push_back(Paths::FillStage(Paths::kMilkshakeFill, l, stage));
      // The flow follows the milkshake ingredient's level, whereas the machine's back and front
      // below follow the level of the kitchenware.
      paths.push_back(Paths::Maker(shake, l, "flow"));
    }
    for (int k = 1; k <= KitchenLevels(KCIceCreamConstants::MilkshakeMakerId); ++k)
      for (const char* part : {"back", "front"})
        paths.push_back(Paths::Maker(KCIceCreamConstants::MilkshakeMakerId, k, part));
    for (int k = 1; k <= KitchenLevels(KCIceCreamConstants::OvenId); ++k)
      for (const char* part : {"body", "dooropen", "doorclose"}) paths.push_back(Paths::Oven(k, part));
    const std::string cupcake(KCIceCreamConstants::CupcakeId);
    AddLevels(paths, IngredLevels(cupcake), [&](int l) { return Paths::Item(cupcake, l); });
    AddLevels(paths, IngredLevels(cupcake), [&](int l) { return Paths::Prefixed(Paths::kCupcake, l); });
    return paths;
  }
  // The number of drawing elements of a sprite file.
  long Elements(const std::string& path) {
    // Only svg files are resolved, so a missing, unreadable or png-only sprite counts 0. Each '<'
    // counts, closing tags included: <g><path/></g> gives 3. The number is therefore good for
    // comparing two sprites, not as an exact count of shapes.
    auto file = world.GetResources().Resolve(path, {"svg"});
    auto text = file ? engine::ReadFile(*file) : std::nullopt;
    return text ? std::count(text->begin(), text->end(), '<') : 0;
  }

  Kuv::Cook::KuvCookIceCreamGameConfig config;
};

TEST_F(GameArt, EveryPathTheStationsBuildExists) {
  std::vector<std::string> paths = EveryPath();
  // Without a lower bound, a configuration that lost its flavours or toppings would leave little
  // to check and the loop below would still pass.
  EXPECT_GT(paths.size(), 150u);
  for (const std::string& path : paths) EXPECT_TRUE(Exists(path)) << path;
}

TEST_F(GameArt, AHigherLevelDrawsMore) {
  struct Item {
    std::string id;
    int levels;
  };
  std::vector<Item> items{{std::string(KCIceCreamConstants::ConeId), 0},
                          {std::string(KCIceCreamConstants::MilkshakeId), 0},
                          {std::string(KCIceCreamConstants::CupcakeId), 0}};
  for (const auto& flavour : Game().lvlIceCreams) items.push_back({flavour.id, 0});
  // The prefix belongs to the sprite name only; the configuration knows the topping by its bare
  // id.
  for (const auto& topping : Game().lvlToppings) items.push_back({"topping_" + topping.id, 0});
  for (Item& item : items) {
    // The prefix is 8 characters long, so "topping_cherry" asks for the levels of "cherry", while
    // the paths below keep the full name.
    std::string id = item.id.rfind("topping_", 0) == 0 ? item.id.substr(8) : item.id;
    // Stops one short of the last level because each round compares l with l + 1. Three levels
    // give the pairs 1-2 and 2-3; a single level compares nothing.
    for (int l = 1; l < IngredLevels(id); ++l) {
      std::string lower = Paths::Item(item.id, l), higher = Paths::Item(item.id, l + 1);
      EXPECT_GT(Elements(higher), Elements(lower)) << higher << " adds nothing to " << lower;
    }
  }
}

}  // namespace
