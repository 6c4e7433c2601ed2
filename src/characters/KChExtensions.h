#pragma once
// Random looks over a configuration: every part of the configuration with a random sprite variant
// and a random colour range.
#include <vector>

#include "characters/CharacterModel.h"
#include "characters/KChBuilderConfig.h"

namespace Kuv::CharacterBuilding {

class KChExtensions {
 public:
  // count new models. A part whose variant list is empty is left out (it has nothing to show).
  static std::vector<CharacterModel> GetRandomCharModels(const KChBuilderConfig& config, int count);
  static CharacterModel GetRandomCharModel(const KChBuilderConfig& config);
};

}  // namespace Kuv::CharacterBuilding
