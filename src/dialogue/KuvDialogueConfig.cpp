/*
 * Picks the dialogue model of a language and flattens a chunk into plain lines.
 */
#include "dialogue/KuvDialogueConfig.h"

#include "core/StringExt.h"

namespace Kuv {

std::vector<std::string> KuvDialogueChunkModel::Lines() const {
  std::vector<std::string> lines;
  for (const KuvDialogueTextModel& t : texts) lines.push_back(t.text);
  return lines;
}

// The result points into data, so it holds only while data is unchanged.
const KuvDialogueModel* KuvDialogueConfig::Find(std::string_view lang) const {
  for (const KuvDialogueModel& model : data)
    if (Zelmo::StringExt::CompareStandard(model.langId, lang)) return &model;
  return nullptr;
}

}  // namespace Kuv
