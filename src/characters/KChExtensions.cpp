/*
 * Rolls looks part by part, with no check for repeats, so two models of one batch may look the
 * same.
 */
#include "characters/KChExtensions.h"

#include "core/ListExt.h"

namespace Kuv::CharacterBuilding {

std::vector<CharacterModel> KChExtensions::GetRandomCharModels(const KChBuilderConfig& config, int count) {
  std::vector<CharacterModel> models;
  for (int i = 0; i < count; ++i) {
    CharacterModel& model = models.emplace_back();
    for (const CharPartSelectionModel& selection : config.partModels) {
      if (selection.path.empty()) continue;
      model.parts.push_back({selection.id, Zelmo::ListExt::PickRandom(selection.path), selection.GetRandomColor()});
    }
  }
  return models;
}

CharacterModel KChExtensions::GetRandomCharModel(const KChBuilderConfig& config) {
  // A count of 1 always yields one model, even from an empty configuration, so front() has an
  // element to return.
  return GetRandomCharModels(config, 1).front();
}

}  // namespace Kuv::CharacterBuilding
