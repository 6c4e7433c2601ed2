#pragma once
// The locale tables as a global system of the engine object: loads them at InitSystem with the
// default language "en" unless designers set another. Boot it from the engine's system list:
// ZEngine::MakePrefab({..., ZLocaleSystem::MakePrefab(), ...}).
#include <string>

#include "core/ISystem.h"
#include "engine/Prefab.h"
#include "locale/ZLocale.h"

namespace Zelmo {

class ZLocaleSystem : public ZLocale, public virtual Core::ISystem {
 public:
  // The languages the game offers, each titled in its own language.
  static std::vector<LangModel> DefaultLanguages();
  // A template of the system reading the tables in `folder`.
  static engine::Prefab MakePrefab(std::string folder = "locale", std::string defaultLanguage = "en");

  std::string defaultLang = "en";  // designer-set

  void InitSystem() override { InitLocaleManager(defaultLang); }
};

}  // namespace Zelmo
