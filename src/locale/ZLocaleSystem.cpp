/*
 * Builds the engine prefab that attaches the locale system and fills in its folder, default
 * language and offered languages.
 */
#include "locale/ZLocaleSystem.h"

#include "engine/SceneObject.h"

namespace Zelmo {

std::vector<ZLocale::LangModel> ZLocaleSystem::DefaultLanguages() {
  return {{"en", "English"}, {"es", "Español"},   {"fr", "Français"},
          {"de", "Deutsch"}, {"pt", "Português"}, {"zh", "中文"}};
}

engine::Prefab ZLocaleSystem::MakePrefab(std::string folder, std::string defaultLanguage) {
  return {"ZLocaleSystem", [folder = std::move(folder), lang = std::move(defaultLanguage)](engine::SceneObject& o) {
            auto* system = o.AddComponent<ZLocaleSystem>();
            // InitSystem reads path and defaultLang when it loads the tables, so both must be set
            // before it.
            system->path = folder;
            system->defaultLang = lang;
            system->languages = DefaultLanguages();
          }};
}

}  // namespace Zelmo
