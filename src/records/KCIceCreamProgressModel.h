#pragma once
// What the player has achieved in the ice-cream game: ingredient and kitchenware levels, candies
// and the unlocked levels. Stored inside the progress file; field names are the JSON keys, and a
// missing one is a wrong value (a file that lost part of a child's progress), not a default.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringExt.h"
#include "engine/JsonFields.h"
#include "records/KCTextCase.h"

namespace Kuv::Cook {

struct KCIceCreamGameModel;

struct KCIceCreamItemProgressLevelModel {
  int idx = 1;         // the item's level, from 1
  bool isNew = false;  // upgraded and not yet looked at

  template <class V>
  void Fields(V& v) {
    v("idx", idx, engine::kRequired);
    v("isNew", isNew);
  }
};

// One ingredient's or kitchenware item's progress.
struct KCIceCreamItemProgressModel {
  std::string id;
  KCIceCreamItemProgressLevelModel lvl;

  KCIceCreamItemProgressModel() = default;
  explicit KCIceCreamItemProgressModel(std::string itemId) : id(std::move(itemId)) {}

  int Level() const { return lvl.idx; }
  // The id with "_" as blanks, upper-cased: "mint_choco" reads "MINT CHOCO".
  std::string Title() const {
    std::string title = id;
    std::replace(title.begin(), title.end(), '_', ' ');
    return KCTextCase::ToUpper(title);
  }
  bool HasMaxed(int maxLvl) const { return lvl.idx == maxLvl; }
  // Raises the level by one and marks it new; false (and no change) at maxLvl or above.
  bool Upgrade(int maxLvl) {
    if (lvl.idx >= maxLvl) return false;
    lvl.idx += 1;
    lvl.isNew = true;
    return true;
  }
  void UnNew() { lvl.isNew = false; }

  template <class V>
  void Fields(V& v) {
    v("id", id, engine::kRequired);
    v("lvl", lvl, engine::kRequired);
  }
};

struct KCIceCreamProgressModel {
  using Items = std::vector<KCIceCreamItemProgressModel>;

  Items kitchenware;
  Items ingredients;
  int candyCount = 3;

  KCIceCreamProgressModel() = default;
  // A new game: every upgradeable item at level 1, in the configuration's order; 3 candies.
  explicit KCIceCreamProgressModel(const KCIceCreamGameModel& gameModel);

  // The level of the first entry with the id, or -1 when there is none.
  int GetIngredLevel(std::string_view id) const { return LevelOf(ingredients, id); }
  int GetKitchenwareLevel(std::string_view id) const { return LevelOf(kitchenware, id); }
  // "<id>_<level>", e.g. "vanilla_2".
  std::string ConcatIngredWithLevel(std::string_view id) const {
    return std::string(id) + "_" + std::to_string(GetIngredLevel(id));
  }
  // The first entry with the id, or nullptr; nothing is created.
  const KCIceCreamItemProgressModel* FindIngredProgress(std::string_view id) const { return Find(ingredients, id); }
  // Get-or-create: the first entry with the id, or a new one at level 1 appended to the list.
  // The reference stays valid until the next entry is added to the same list.
  KCIceCreamItemProgressModel& GetIngredProgress(std::string_view id) { return GetOrCreate(ingredients, id); }
  KCIceCreamItemProgressModel& GetKitchenwareProgress(std::string_view id) { return GetOrCreate(kitchenware, id); }
  // False when no entry has the id; else the entry's Upgrade(maxLvl).
  bool UpgradeKitchenware(std::string_view id, int maxLvl) { return UpgradeIn(kitchenware, id, maxLvl); }
  bool UpgradeIngredient(std::string_view id, int maxLvl) { return UpgradeIn(ingredients, id, maxLvl); }

  // An ingredient's level lives in the entry of its upgrade ("ice" for "ice_chocolate") when the
  // game has that upgrade, else in the ingredient's own entry (KCIceCreamGameModel::IngredLevelId).
  // Prices, station models and pictures read these, so that buying an upgrade raises what its
  // ingredients earn and how they look.
  KCIceCreamItemProgressModel& GetIngredProgress(std::string_view id, const KCIceCreamGameModel& gameModel);
  int GetIngredLevel(std::string_view id, const KCIceCreamGameModel& gameModel) const;
  std::string ConcatIngredWithLevel(std::string_view id, const KCIceCreamGameModel& gameModel) const;

  template <class V>
  void Fields(V& v) {
    v("kitchenware", kitchenware, engine::kRequired);
    v("ingredients", ingredients, engine::kRequired);
    v("candyCount", candyCount, engine::kRequired);
  }

 private:
  // The first item with the id (a const item from a const list), or nullptr.
  template <class List>
  static auto Find(List& items, std::string_view id) -> decltype(&items.front()) {
    auto it = std::find_if(items.begin(), items.end(),
                           [id](const auto& item) { return Zelmo::StringExt::CompareStandard(item.id, id); });
    return it == items.end() ? nullptr : &*it;
  }
  static int LevelOf(const Items& items, std::string_view id) {
    const auto* item = Find(items, id);
    return item ? item->lvl.idx : -1;
  }
  static KCIceCreamItemProgressModel& GetOrCreate(Items& items, std::string_view id) {
    if (auto* item = Find(items, id)) return *item;
    return items.emplace_back(std::string(id));
  }
  static bool UpgradeIn(Items& items, std::string_view id, int maxLvl) {
    auto* item = Find(items, id);
    return item && item->Upgrade(maxLvl);
  }
};

// Whether one configured level is unlocked, and the most stars a win of it earned, by level index.
struct KCIceCreamProgressLevelModel {
  static constexpr int kMaxStars = 3;
  bool isUnlocked = false;
  int stars = 0;  // 1 to 3 once won; 0 before the first win (and in saves older than stars)

  KCIceCreamProgressLevelModel() = default;
  explicit KCIceCreamProgressLevelModel(bool unlocked) : isUnlocked(unlocked) {}

  template <class V>
  void Fields(V& v) {
    v("isUnlocked", isUnlocked, engine::kRequired);
    v("stars", stars);
  }
  // A win with this many stars: the best one is kept.
  void KeepBestStars(int won) { stars = std::max(stars, std::clamp(won, 1, kMaxStars)); }
};

}  // namespace Kuv::Cook

// The members above that read the game configuration are defined with it.
#include "records/KCIceCreamGameModel.h"
