#pragma once
// The ingredients a level's stations hold, each at the player's current level of it. Made by the
// game controller from (id, level).
#include <string>

namespace Kuv::Cook {

struct KCIceIngredientModel {
  std::string id;
  int lvl = 1;  // 1 or more

  KCIceIngredientModel() = default;
  KCIceIngredientModel(std::string ingredientId, int level) : id(std::move(ingredientId)), lvl(level) {}
};

struct KCIceConeModel : KCIceIngredientModel {
  using KCIceIngredientModel::KCIceIngredientModel;
};
// One flavour.
struct KCIceCreamModel : KCIceIngredientModel {
  using KCIceIngredientModel::KCIceIngredientModel;
};
struct KCIceToppingModel : KCIceIngredientModel {
  using KCIceIngredientModel::KCIceIngredientModel;
};

}  // namespace Kuv::Cook
