/*
 * Applies the rules of the progress record: upgrades are capped by the configuration, forbidden
 * values mended and missing levels appended.
 */
#include "progress/ProgressModel.h"

#include "core/Print.h"

namespace Kuv::Cook::IceCream {

bool ProgressModel::UpgradeKitchenware(std::string_view id, const KCIceCreamGameModel& gameModel) {
  return progIceCream.UpgradeKitchenware(id, gameModel.MaxKitchenwareSteps(id));
}

bool ProgressModel::UpgradeIngredient(std::string_view id, const KCIceCreamGameModel& gameModel) {
  return progIceCream.UpgradeIngredient(id, gameModel.MaxIngredSteps(id));
}

int ProgressModel::HoldRules() {
  int broken = 0;
  if (!levels.empty() && !levels.front().isUnlocked) {
    levels.front().isUnlocked = true;
    ++broken;
  }
  for (int* count : {&c, &progIceCream.candyCount}) {
    // Coins of -5 become 0 and count as one broken rule; a locked first level would make it two.
    if (*count >= 0) continue;
    *count = 0;
    ++broken;
  }
  return broken;
}

void ProgressModel::UpdateLevels(const std::vector<KCIceCreamLevelModel>& origLevels) {
  for (std::size_t i = levels.size(); i < origLevels.size(); ++i) {
    // Tested before each append, so three levels added to an empty list get true, false, false.
    bool unlocked = levels.empty();
    Zelmo::Print::Info("level", i, "unlocked:", unlocked);
    levels.emplace_back(unlocked);
  }
}

}  // namespace Kuv::Cook::IceCream
