#include "engine/Preferences.h"

#include "engine/FileIO.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {}

Json& Preferences::Values() {
  if (_loaded) return _values;
  _loaded = true;
  _values = Json::object();
  auto text = ReadFile(_file);
  if (!text) return _values;
  Json parsed = Json::parse(*text, nullptr, false);
  if (parsed.is_object()) {
    _values = std::move(parsed);
  } else {
    LogError("preferences file " + _file.string() + " is not a JSON object; it is set aside");
    SetAside(_file);
  }
  return _values;
}

template <class T>
T Preferences::Get(const std::string& key, T fallback) {
  Json& v = Values();
  auto it = v.find(key);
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
void Preferences::SetInt(const std::string& key, int value) { Values()[key] = value; }
void Preferences::SetFloat(const std::string& key, float value) { Values()[key] = value; }
void Preferences::SetString(const std::string& key, const std::string& value) { Values()[key] = value; }
void Preferences::DeleteKey(const std::string& key) { Values().erase(key); }
void Preferences::DeleteAll() { Values() = Json::object(); }
bool Preferences::Save() {
  return WriteFileAtomic(_file, Values().dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace engine
