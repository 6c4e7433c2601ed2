#include "storage/PlayerPrefsSerializer.h"

#include "engine/Preferences.h"

namespace Zelmo::Serialization {

bool PlayerPrefsSerializer::Exists(const std::string& path) { return _prefs.HasKey(path); }

void PlayerPrefsSerializer::Delete(const std::string& path) {
  if (!_prefs.HasKey(path)) return;
  _prefs.DeleteKey(path);
  _prefs.Save();
}

bool PlayerPrefsSerializer::SaveJson(const std::string& path, const engine::Json& value, bool /*isPrettyPrint*/,
                                     bool keepPrevious) {
  std::string text = engine::DumpJson(value);
  // As with files, an unchanged record leaves the store as it is.
  std::optional<std::string> previous = _prefs.FindString(path);
  if (keepPrevious && previous && *previous != text) _prefs.SetString(LastGoodPath(path), *previous);
  _prefs.SetString(path, text);
  return _prefs.Save();
}

engine::FileRead PlayerPrefsSerializer::LoadText(const std::string& path) {
  if (!_prefs.HasKey(path)) return {std::nullopt, true, false, {}};
  // Records are stored as text; any other value is kept as it stands, not read as "".
  std::optional<std::string> text = _prefs.FindString(path);
  if (!text) return {std::nullopt, false, false, "is not text"};
  return {std::move(text), false, false, {}};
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
