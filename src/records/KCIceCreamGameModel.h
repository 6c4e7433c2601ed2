#pragma once
// The designer-set rules of the ice-cream game: which flavours and toppings unlock when, when
// milkshakes and cupcakes appear, and how kitchenware and ingredients upgrade. Read-only at run
// time; field names are the keys of the configuration asset.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringExt.h"
#include "records/KCIceCreamProgressModel.h"

namespace Kuv::Cook {

// A flavour or topping and the zero-based level index from which it is available.
struct KCIceCreamItemLevelModel {
  std::string id;
  int lvlToUnlock = 0;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("lvlToUnlock", lvlToUnlock);
  }
};

// One level of a kitchenware item.
struct KCKitchenwareUpgradeStepModel {
  int duration = 0;  // preparation time in seconds
  int slot = 0;      // places for finished products
  int cost = 0;      // coins charged to reach this level

  std::string DurationStr() const { return std::to_string(duration) + "s"; }

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("slot", slot);
    v("cost", cost);
  }
};

// Step k describes level k + 1.
struct KCKitchenwareUpgradeModel {
  std::string id;
  std::vector<KCKitchenwareUpgradeStepModel> steps;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("steps", steps);
  }
};

// One level of an ingredient.
struct KCIngredStepUpgradeModel {
  int value = 0;  // coins one unit earns when served at this level
  int cost = 0;   // coins charged to reach this level

  template <class V>
  void Fields(V& v) {
    v("value", value);
    v("cost", cost);
  }
};

// Step k describes level k + 1.
struct KCIngredUpgradeModel {
  std::string id;
  std::vector<KCIngredStepUpgradeModel> steps;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("steps", steps);
  }
};

struct KCIceCreamGameModel {
  int lvlForMilkshake = 0;                             // zero-based level index from which milkshakes exist
  int lvlForCupcake = 0;                               // zero-based level index from which cupcakes exist
  std::vector<KCIceCreamItemLevelModel> lvlIceCreams;  // flavours, in the order offered
  std::vector<KCIceCreamItemLevelModel> lvlToppings;
  std::vector<KCKitchenwareUpgradeModel> kitchenwareUpgrades;
  std::vector<KCIngredUpgradeModel> ingredUpgrades;

  // The step of level lvl of that kitchenware, or nullptr.
  const KCKitchenwareUpgradeStepModel* GetKitchenwareStep(std::string_view id, int lvl) const {
    const auto* upgrade = FindKitchenwareUpgrade(id);
    return upgrade ? StepAt(upgrade->steps, lvl) : nullptr;
  }
  // Coins one unit of the ingredient earns at the level of curProgress. The upgrade is the one
  // named by the id's part before its first "_" ("choco" for "choco_chip"); 0 when there is no
  // such upgrade or no step at that level.
  int GetIngredCost(std::string_view id, const KCIceCreamItemProgressModel& curProgress) const {
    const auto* upgrade = GetIngredUpgradeOf(id);
    const auto* step = upgrade ? StepAt(upgrade->steps, curProgress.lvl.idx) : nullptr;
    return step ? step->value : 0;
  }
  // The sum of GetIngredCost over the ids, each at its level in progress (see IngredLevelId).
  // Empty ids and ids without a progress entry add 0.
  int GetIngredsCost(const std::vector<std::string>& ids, const KCIceCreamProgressModel& progress) const {
    int sum = 0;
    for (const std::string& id : ids) sum += GetIngredCostIn(id, progress);
    return sum;
  }
  // GetIngredCost of one id at its level in progress: 0 for an empty id or one without an entry.
  int GetIngredCostIn(std::string_view id, const KCIceCreamProgressModel& progress) const {
    const auto* entry = id.empty() ? nullptr : progress.FindIngredProgress(IngredLevelId(id));
    return entry ? GetIngredCost(id, *entry) : 0;
  }
  // The number of steps (the highest level), or -1 when no upgrade has the id.
  int MaxIngredSteps(std::string_view id) const { return StepCount(FindIngredUpgrade(id)); }
  int MaxKitchenwareSteps(std::string_view id) const { return StepCount(FindKitchenwareUpgrade(id)); }

  // The upgrade that prices an ingredient: the one named by the id's part before its first "_".
  const KCIngredUpgradeModel* GetIngredUpgradeOf(std::string_view ingredientId) const {
    return FindIngredUpgrade(ingredientId.substr(0, ingredientId.find('_')));
  }
  // The progress id an ingredient's level is read from: its upgrade's id when that exists
  // ("ice" for "ice_chocolate"), else the ingredient's own id.
  std::string IngredLevelId(std::string_view ingredientId) const {
    const auto* upgrade = GetIngredUpgradeOf(ingredientId);
    return upgrade ? upgrade->id : std::string(ingredientId);
  }

  // The topping's entry in lvlToppings (its unlock level), or nullptr.
  const KCIceCreamItemLevelModel* FindTopping(std::string_view id) const { return FindById(lvlToppings, id); }

  // The first upgrade with the id, or nullptr.
  const KCKitchenwareUpgradeModel* FindKitchenwareUpgrade(std::string_view id) const {
    return FindById(kitchenwareUpgrades, id);
  }
  const KCIngredUpgradeModel* FindIngredUpgrade(std::string_view id) const { return FindById(ingredUpgrades, id); }

  template <class V>
  void Fields(V& v) {
    v("lvlForMilkshake", lvlForMilkshake);
    v("lvlForCupcake", lvlForCupcake);
    v("lvlIceCreams", lvlIceCreams);
    v("lvlToppings", lvlToppings);
    v("kitchenwareUpgrades", kitchenwareUpgrades);
    v("ingredUpgrades", ingredUpgrades);
  }

 private:
  template <class Upgrade>
  static const Upgrade* FindById(const std::vector<Upgrade>& upgrades, std::string_view id) {
    auto it = std::find_if(upgrades.begin(), upgrades.end(),
                           [id](const Upgrade& u) { return Zelmo::StringExt::CompareStandard(u.id, id); });
    return it == upgrades.end() ? nullptr : &*it;
  }
  // The step of level lvl (from 1), or nullptr when out of range.
  template <class Step>
  static const Step* StepAt(const std::vector<Step>& steps, int lvl) {
    if (lvl < 1 || lvl > static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(lvl - 1)];
  }
  template <class Upgrade>
  static int StepCount(const Upgrade* upgrade) {
    return upgrade ? static_cast<int>(upgrade->steps.size()) : -1;
  }
};

// --- progress members that read the configuration ------------------------------------------------

inline KCIceCreamProgressModel::KCIceCreamProgressModel(const KCIceCreamGameModel& gameModel) {
  for (const auto& upgrade : gameModel.kitchenwareUpgrades) kitchenware.emplace_back(upgrade.id);
  for (const auto& upgrade : gameModel.ingredUpgrades) ingredients.emplace_back(upgrade.id);
}

inline KCIceCreamItemProgressModel& KCIceCreamProgressModel::GetIngredProgress(std::string_view id,
                                                                               const KCIceCreamGameModel& gameModel) {
  return GetIngredProgress(gameModel.IngredLevelId(id));
}

inline int KCIceCreamProgressModel::GetIngredLevel(std::string_view id, const KCIceCreamGameModel& gameModel) const {
  return GetIngredLevel(gameModel.IngredLevelId(id));
}

inline std::string KCIceCreamProgressModel::ConcatIngredWithLevel(std::string_view id,
                                                                  const KCIceCreamGameModel& gameModel) const {
  return std::string(id) + "_" + std::to_string(GetIngredLevel(id, gameModel));
}

}  // namespace Kuv::Cook
