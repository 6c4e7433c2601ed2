#pragma once
// A level as the menu and the game see it: its configuration beside its stored progress. Built
// by the game data system, which owns both lists for the whole run. A bundle finds its two
// entries by index in those lists, so it stays sound when a list grows or is replaced (a new
// game rebuilds the progress list); an index the lists no longer reach gives nullptr.
#include <cstddef>
#include <vector>

#include "records/KCIceCreamLevelModel.h"
#include "records/KCIceCreamProgressModel.h"

namespace Kuv::Cook {

struct KCIceCreamLevelBundleModel {
  int Idx = 0;  // zero-based level index
  const std::vector<KCIceCreamLevelModel>* OriginLevels = nullptr;
  std::vector<KCIceCreamProgressLevelModel>* ProgressLevels = nullptr;

  // The configured level.
  const KCIceCreamLevelModel* Origin() const { return At(OriginLevels); }
  // Its stored entry: the very object that is saved.
  KCIceCreamProgressLevelModel* Progress() const { return At(ProgressLevels); }
  bool IsUnlocked() const { return Progress() && Progress()->isUnlocked; }
  int LevelNumber() const { return Idx + 1; }

 private:
  template <class List>
  auto At(List* list) const -> decltype(&(*list)[0]) {
    if (!list || Idx < 0 || static_cast<std::size_t>(Idx) >= list->size()) return nullptr;
    return &(*list)[static_cast<std::size_t>(Idx)];
  }
};

}  // namespace Kuv::Cook
