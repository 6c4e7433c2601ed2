#pragma once
// The icon of one kind of level objective; lists of these let the HUD and the end screen show a
// level's kind.
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "records/KCIceCreamLevelModel.h"

namespace Kuv::Cook {

struct ServeIcon {
  ServeType serveType = ServeType::Customers;
  std::shared_ptr<engine::Sprite> sprite;

  // The sprite of the first entry of that kind; none when the list has no such entry.
  static std::shared_ptr<engine::Sprite> Find(const std::vector<ServeIcon>& icons, ServeType type) {
    for (const ServeIcon& icon : icons)
      if (icon.serveType == type) return icon.sprite;
    return nullptr;
  }
};

}  // namespace Kuv::Cook
