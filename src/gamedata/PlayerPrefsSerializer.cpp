#include "gamedata/PlayerPrefsSerializer.h"

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace Zelmo::Serialization {

bool PlayerPrefsSerializer::Exists(const std::string& path) { return _prefs.HasKey(path); }

void PlayerPrefsSerializer::Delete(const std::string& path) {
  if (!_prefs.HasKey(path)) return;
  _prefs.DeleteKey(path);
  _prefs.Save();
}

bool PlayerPrefsSerializer::SaveJson(const std::string& path, const engine::Json& value, bool /*isPrettyPrint*/) {
  _prefs.SetString(path, value.dump());
  return _prefs.Save();
}

std::optional<std::string> PlayerPrefsSerializer::LoadText(const std::string& path) {
  if (!_prefs.HasKey(path)) return std::nullopt;
  return _prefs.GetString(path);
}

void PlayerPrefsSerializer::SetAsideUnreadable(const std::string& path) {
  std::string aside;
  for (int n = 1; aside.empty() || _prefs.HasKey(aside); ++n) aside = path + ".corrupt-" + std::to_string(n);
  _prefs.SetString(aside, _prefs.GetString(path));
  _prefs.DeleteKey(path);
  _prefs.Save();
  engine::LogError("preference " + path + " was set aside as " + aside + "; starting from defaults");
}

}  // namespace Zelmo::Serialization
