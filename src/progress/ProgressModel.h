#pragma once
// The player's progress as stored in "ktw.json". Keys are kept short and in this order.
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "records/KCIceCreamGameModel.h"
#include "records/KCIceCreamLevelModel.h"
#include "records/KCIceCreamProgressModel.h"

namespace Kuv::Cook::IceCream {

struct ProgressModel {
  bool a = false;  // adverts removed
  int c = 0;       // coins
  KCIceCreamProgressModel progIceCream;
  std::vector<KCIceCreamProgressLevelModel> levels;  // one per configured level, by index
  // The store transactions whose coins are in c. Kept with the coins so that one replacement of
  // the file stores both: a payment the store delivers again is never granted twice.
  std::vector<std::string> granted;

  ProgressModel() = default;
  ProgressModel(int initialCoins, KCIceCreamProgressModel progress)
      : c(initialCoins), progIceCream(std::move(progress)) {}

  // One level up, with the upgrade's number of steps as the highest level.
  bool UpgradeKitchenware(std::string_view id, const KCIceCreamGameModel& gameModel);
  bool UpgradeIngredient(std::string_view id, const KCIceCreamGameModel& gameModel);
  // Appends an entry for every configured level the list lacks: unlocked only when the list was
  // empty (level 0 of a new game), locked otherwise. Existing entries never change.
  void UpdateLevels(const std::vector<KCIceCreamLevelModel>& origLevels);

  // Mends what no save may hold: the first level locked (nothing would be left to play), coins or
  // candies below zero. Returns how many of these rules the record broke.
  int HoldRules();

  // Every field carries progress: a missing one is a wrong value.
  template <class V>
  void Fields(V& v) {
    v("a", a, engine::kRequired);
    v("c", c, engine::kRequired);
    v("progIceCream", progIceCream, engine::kRequired);
    v("levels", levels, engine::kRequired);
    v("granted", granted);
  }
};

// The sound switches, stored in "sts.json".
struct SettingsModel {
  bool isBgmOn = true;
  bool isSfxOn = true;

  template <class V>
  void Fields(V& v) {
    v("isBgmOn", isBgmOn);
    v("isSfxOn", isSfxOn);
  }
};

// Which one-time lessons were given, stored in "tutor.json".
struct KCICTutorModel {
  bool hasTrashed = false;
  bool hasCandyJar = false;

  template <class V>
  void Fields(V& v) {
    v("hasTrashed", hasTrashed);
    v("hasCandyJar", hasCandyJar);
  }
};

}  // namespace Kuv::Cook::IceCream
