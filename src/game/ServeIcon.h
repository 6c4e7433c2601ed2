#pragma once
// The icon of one kind of level objective; lists of these let the HUD and the end screen show a
// level's kind.
#include <memory>

#include "engine/Sprite.h"
#include "icecream/KCIceCreamLevelModel.h"

namespace Kuv::Cook {

struct ServeIcon {
  ServeType serveType = ServeType::Customers;
  std::shared_ptr<engine::Sprite> sprite;
};

}  // namespace Kuv::Cook
