/*
 * Turns a part id and an optional colour model into a tint, and a part id into an icon path. A
 * tint lookup goes from the configuration to the part's selection, then to the range named by the
 * colour model, and ends by blending that range's two limits. A step that finds nothing answers
 * white, which leaves a sprite untinted. GetPartModel and GetRangeData return pointers into the
 * configuration's own vectors, so these must not change while a caller holds one.
 */
#include "characters/KChBuilderConfig.h"

#include "core/ListExt.h"
#include "core/ResourcesExt.h"
#include "core/StringExt.h"
#include "engine/Log.h"

namespace Kuv::CharacterBuilding {

using Zelmo::StringExt;

engine::Color KChColorRangeData::GetColor(float t) const {
  // With a red channel from 0.2 to 0.6, t = 0.5 gives 0.4, and t = 1.5 is clamped to 1 and gives
  // 0.6.
  return engine::Color::Lerp(bottomLimit, topLimit, engine::Clamp01(t));
}

const KChColorRangeData* CharPartSelectionModel::GetRangeData(std::string_view rangeId) const {
  // When two ranges share an id, the first one listed wins.
  for (const KChColorRangeData& range : colors)
    if (range.id == rangeId) return &range;
  return nullptr;
}

std::optional<ColorModel> CharPartSelectionModel::GetFirstColorOrDefault() const {
  if (colors.empty()) return std::nullopt;
  return ColorModel(colors.front());
}

std::optional<ColorModel> CharPartSelectionModel::GetRandomColor() const {
  if (colors.empty()) return std::nullopt;
  return ColorModel(Zelmo::ListExt::PickRandom(colors));
}

engine::Color CharPartSelectionModel::GetColor(std::string_view rangeId, float value) const {
  const KChColorRangeData* range = GetRangeData(rangeId);
  return range ? range->GetColor(value) : engine::Color::White();
}

engine::Color CharPartSelectionModel::GetColor(const std::optional<ColorModel>& colorModel) const {
  return colorModel ? GetColor(colorModel->id, colorModel->value) : engine::Color::White();
}

KChBuilderConfig KChBuilderConfig::Load(engine::World& world, std::string_view path) {
  std::optional<KChBuilderConfig> config = Zelmo::ResourcesExt::LoadJSON<KChBuilderConfig>(world, path, false);
  if (!config) {
    engine::LogError("KChBuilderConfig: no look configuration at " + std::string(path) +
                     "; characters show their parts untinted");
    // The empty result has no part models, so GetPartColor falls through to white for every part
    // id.
    return {};
  }
  return *config;
}

const CharPartSelectionModel* KChBuilderConfig::GetPartModel(const CharacterPartModel& partModel) const {
  for (const CharPartSelectionModel& selection : partModels)
    if (selection.id == partModel.id) return &selection;
  return nullptr;
}

std::shared_ptr<engine::Sprite> KChBuilderConfig::GetMainPartIconSprite(engine::World& world,
                                                                        const CharacterPartModel& partModel) const {
  return Zelmo::ResourcesExt::LoadResource<engine::Sprite>(world, JoinResourcePath(partIconPath, partModel.id));
}

engine::Color KChBuilderConfig::GetPartColor(std::string_view partId,
                                             const std::optional<ColorModel>& colorModel) const {
  for (const CharPartSelectionModel& selection : partModels)
    if (selection.id == partId) return selection.GetColor(colorModel);
  return engine::Color::White();
}

std::string JoinResourcePath(std::string_view folder, std::string_view name) {
  // This test must come first, because back() on an empty view is undefined. Both "parts" and
  // "parts/" joined with "hat" give "parts/hat".
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return StringExt::Concat(std::string(folder), std::string(name));
  return StringExt::Concat(std::string(folder), std::string("/"), std::string(name));
}

}  // namespace Kuv::CharacterBuilding
