/*
 * Creates the ids of the look records and finds a character's parts by id.
 */
#include "characters/CharacterModel.h"

#include "characters/KChBuilderConfig.h"
#include "core/StringExt.h"

namespace Kuv::CharacterBuilding {

// Takes only the id, so value keeps its default 0.5, the middle of the range.
ColorModel::ColorModel(const KChColorRangeData& range) : id(range.id) {}

CharacterModel::CharacterModel() : id("Char_" + Zelmo::StringExt::ShortGuid()) {}

// The pointer goes into parts and is invalid once that vector reallocates.
const CharacterPartModel* CharacterModel::GetPart(std::string_view partId) const {
  for (const CharacterPartModel& part : parts)
    if (Zelmo::StringExt::CompareStandard(part.id, partId)) return &part;
  return nullptr;
}

}  // namespace Kuv::CharacterBuilding
