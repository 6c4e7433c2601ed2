#pragma once
// A level as the menu and the game see it: its configuration beside its stored progress. Built
// at start by the game data system; Progress is the very object that is stored.
#include "icecream/KCIceCreamLevelModel.h"
#include "icecream/KCIceCreamProgressModel.h"

namespace Kuv::Cook {

struct KCIceCreamLevelBundleModel {
  int Idx = 0;  // zero-based level index
  const KCIceCreamLevelModel* Origin = nullptr;
  KCIceCreamProgressLevelModel* Progress = nullptr;

  bool IsUnlocked() const { return Progress->isUnlocked; }
  int LevelNumber() const { return Idx + 1; }
};

}  // namespace Kuv::Cook
