/*
 * Reads the dialogue configuration from a JSON resource and picks the dialogue for one language.
 */
#include "intro/KuvDialogueConfig.h"

#include "core/StringExt.h"
#include "engine/Json.h"

namespace Kuv {

std::vector<std::string> KuvDialogueChunkModel::Lines() const {
  std::vector<std::string> lines;
  for (const KuvDialogueTextModel& t : texts) lines.push_back(t.text);
  return lines;
}

// Gives nullopt when the resource is missing; the path goes into the description passed to the
// parser.
std::optional<KuvDialogueConfig> KuvDialogueConfig::Load(engine::Resources& resources, std::string_view path) {
  auto text = resources.LoadText(path);
  if (!text) return std::nullopt;  // the resource loader has reported it
  return engine::FromJson<KuvDialogueConfig>(*text, "dialogue configuration " + std::string(path));
}

// The first match wins. The pointer leads into data, so it holds only while this configuration
// lives and data is unchanged; callers must handle nullptr for an unknown language.
const KuvDialogueModel* KuvDialogueConfig::Find(std::string_view lang) const {
  for (const KuvDialogueModel& model : data)
    if (Zelmo::StringExt::CompareStandard(model.langId, lang)) return &model;
  return nullptr;
}

}  // namespace Kuv
