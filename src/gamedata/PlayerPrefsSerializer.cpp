#include "gamedata/PlayerPrefsSerializer.h"

#include "engine/Preferences.h"

namespace Zelmo::Serialization {

bool PlayerPrefsSerializer::Exists(const std::string& path) { return _prefs.HasKey(path); }

void PlayerPrefsSerializer::Delete(const std::string& path) {
  if (!_prefs.HasKey(path)) return;
  _prefs.DeleteKey(path);
  _prefs.Save();
}

bool PlayerPrefsSerializer::SaveJson(const std::string& path, const engine::Json& value, bool /*isPrettyPrint*/) {
  _prefs.SetString(path, engine::DumpJson(value));
  return _prefs.Save();
}

std::optional<std::string> PlayerPrefsSerializer::LoadText(const std::string& path) {
  if (!_prefs.HasKey(path)) return std::nullopt;
  // Records are stored as text; any other value is kept as it stands, not read as "".
  std::optional<std::string> text = _prefs.FindString(path);
  if (!text) SetAside(path, "is not text");
  return text;
}

std::string PlayerPrefsSerializer::MoveAside(const std::string& path) {
  std::string aside;
  for (unsigned long long n = 1; aside.empty() || _prefs.HasKey(aside); ++n)
    aside = path + ".corrupt-" + std::to_string(n);
  // The raw value moves, whatever its type, so nothing of the original is lost.
  _prefs.MoveKey(path, aside);
  _prefs.Save();
  return aside;
}

}  // namespace Zelmo::Serialization
