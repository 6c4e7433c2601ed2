/*
 * Passes upgrades to the ice-cream progress with the configured step count as the limit, and
 * extends the level list to match the configuration.
 */
#include "gamedata/ProgressModel.h"

#include "core/Print.h"

namespace Kuv::Cook::IceCream {

bool ProgressModel::UpgradeKitchenware(std::string_view id, const KCIceCreamGameModel& gameModel) {
  return progIceCream.UpgradeKitchenware(id, gameModel.MaxKitchenwareSteps(id));
}

bool ProgressModel::UpgradeIngredient(std::string_view id, const KCIceCreamGameModel& gameModel) {
  return progIceCream.UpgradeIngredient(id, gameModel.MaxIngredSteps(id));
}

void ProgressModel::UpdateLevels(const std::vector<KCIceCreamLevelModel>& origLevels) {
  for (std::size_t i = levels.size(); i < origLevels.size(); ++i) {
    // Tested again before each append: an empty list and three configured levels give unlocked,
    // locked, locked.
    bool unlocked = levels.empty();
    Zelmo::Print::Info("level", i, "unlocked:", unlocked);
    levels.emplace_back(unlocked);
  }
}

}  // namespace Kuv::Cook::IceCream
