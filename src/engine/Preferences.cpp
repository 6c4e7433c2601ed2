/*
 * Keeps typed settings in one JSON object in memory, filled from the file the first time a method
 * needs it. The getters, setters and deletions go through Values(), which does that read and
 * returns the live object, so edits land directly in it. Changes stay in memory until Save writes
 * the whole object out.
 */
#include "engine/Preferences.h"

#include "engine/FileIO.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file, std::size_t maxFileBytes)
    : _file(std::move(file)), _maxFileBytes(maxFileBytes) {}

// _loaded is set before the read, so a failed read is not tried again: later calls get whatever
// _values holds then, an empty object after a failure. The reference points at the member itself,
// which is how the setters change the store.
Json& Preferences::Values() {
  if (_loaded) return _values;
  _loaded = true;
  _values = Json::object();
  FileRead file = ReadRegularFile(_file, _maxFileBytes);
  if (file.missing) return _values;
  if (file.held) {
    // The file may be whole: it stays as it is, and this run writes nothing over it.
    _held = true;
    LogError("preferences file " + _file.string() + ": " + file.error + "; it is kept and not written in this run");
    return _values;
  }
  std::string problem = file.error;
  if (file.bytes) {
    ParsedJson parsed = ParseJson(*file.bytes, _maxFileBytes);
    if (parsed.value && parsed.value->is_object()) {
      _values = std::move(*parsed.value);
      return _values;
    }
    // Text such as [1, 2] parses without an error yet has no keys, so it needs a message of its
    // own.
    problem = parsed.value ? "is not a JSON object" : parsed.error;
  }
  LogError("preferences file " + _file.string() + ": " + problem + "; it is set aside");
  SetAside(_file);
  return _values;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) {
  Json& v = Values();
  auto it = v.find(key);
  // A missing key, a value of an unsuitable type and a conversion that throws all end in the
  // fallback, so callers see no exception from the conversion.
  if (it == v.end() || !json_detail::Convertible<T>(*it)) return fallback;
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return fallback;
  }
}

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }
int Preferences::GetInt(const std::string& key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Get<std::string>(key, fallback);
}
std::optional<std::string> Preferences::FindString(const std::string& key) {
  Json& values = Values();
  auto it = values.find(key);
  if (it == values.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
void Preferences::SetInt(const std::string& key, int value) { Values()[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Preferences::DeleteKey(const std::string& key) { Values().erase(key); }
void Preferences::MoveKey(const std::string& from, const std::string& to) {
  Json& values = Values();
  auto it = values.find(from);
  if (it == values.end() || from == to) return;
  // The value is taken out before the erase, which ends the life of the entry that `it` points to.
  // A missing source returns earlier and leaves `to` as it was.
  Json value = std::move(*it);
  values.erase(it);
  values[to] = std::move(value);
}
// Going through Values() marks the store as loaded, so a later first access cannot bring the
// file's old values back.
void Preferences::DeleteAll() { Values() = Json::object(); }
bool Preferences::Save() { return !_held && WriteFileAtomic(_file, DumpJson(Values())); }

}  // namespace engine
