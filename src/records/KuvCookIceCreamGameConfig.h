#pragma once
// The designer-set configuration asset of the ice-cream game: the game-wide rules and the levels.
// A level's index in levels is its zero-based level index; players see index + 1.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Resources.h"
#include "records/KCIceCreamGameModel.h"
#include "records/KCIceCreamLevelModel.h"

namespace Kuv::Cook {

struct KuvCookIceCreamGameConfig {
  // Where the game's configuration is packed, as a resource path without extension.
  static constexpr std::string_view DefaultPath = "config/KuvCookIceCreamGameConfig";

  KCIceCreamGameModel gameConfig;
  std::vector<KCIceCreamLevelModel> levels;

  // The first upgrade with the id, or nullptr.
  const KCKitchenwareUpgradeModel* GetKitchenwareUpgradeModel(std::string_view id) const {
    return gameConfig.FindKitchenwareUpgrade(id);
  }
  const KCIngredUpgradeModel* GetIngredUpgradeModel(std::string_view id) const {
    return gameConfig.FindIngredUpgrade(id);
  }

  // The configuration packed at path; nullopt (logged) when it is missing or not a configuration.
  static std::optional<KuvCookIceCreamGameConfig> Load(engine::Resources& resources,
                                                       std::string_view path = DefaultPath) {
    auto text = resources.LoadText(path);
    if (!text) return std::nullopt;  // the resource loader has reported it
    return engine::FromJson<KuvCookIceCreamGameConfig>(*text, "game configuration " + std::string(path));
  }

  template <class V>
  void Fields(V& v) {
    v("gameConfig", gameConfig);
    v("levels", levels);
  }
};

}  // namespace Kuv::Cook
