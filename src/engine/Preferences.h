#pragma once
// The key-value preference store, kept as a JSON object in one file of the persistent data folder.
// Values are read from the file on first use; Save writes the file back (crash-safe). A file that
// cannot be read as an object (not JSON, nested too deep, over its size limit, not a file) is set
// aside and the store starts empty; one the system could not read is kept, and not saved over.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace engine {

class Preferences {
 public:
  explicit Preferences(std::filesystem::path file, std::size_t maxFileBytes = kDefaultMaxJsonBytes);

  bool HasKey(const std::string& key);
  int GetInt(const std::string& key, int fallback = 0);
  float GetFloat(const std::string& key, float fallback = 0);
  std::string GetString(const std::string& key, const std::string& fallback = "");
  // The text under key; nullopt when the key is missing or holds another type.
  std::optional<std::string> FindString(const std::string& key);
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  // Moves the value under `from`, whatever its type, to `to` (replacing what `to` held).
  void MoveKey(const std::string& from, const std::string& to);
  void DeleteAll();
  // Writes the store to its file; returns false when that failed or the file is kept.
  bool Save();
  const std::filesystem::path& File() const { return _file; }

 private:
  Json& Values();
  template <class T>
  T Get(const std::string& key, T fallback);

  std::filesystem::path _file;
  std::size_t _maxFileBytes;
  Json _values;
  bool _loaded = false;
  bool _held = false;  // the file could not be read (an error of the system): never written over
};

}  // namespace engine
