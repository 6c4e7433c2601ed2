#pragma once
// Where records are stored between runs: a folder of files or the key-value preference store.
// Records are the engine's plain JSON records (see engine/Json.h); each form stores their text.
#include <optional>
#include <string>

#include "engine/Json.h"

namespace Zelmo::Serialization {

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Stores the record as JSON under path, compact unless isPrettyPrint. False when it could not
  // be stored (the old content is then untouched).
  template <class T>
  bool Save(const T& data, const std::string& path, bool isPrettyPrint = false) {
    return SaveJson(path, engine::Json(data), isPrettyPrint);
  }

  // The record stored under path, or nullopt when nothing is stored. Stored content that is not a
  // record is moved aside (kept under another name, so the next save cannot overwrite it) and
  // logged; the caller then goes on from defaults as for a missing record.
  template <class T>
  std::optional<T> Load(const std::string& path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    std::optional<T> record = engine::FromJson<T>(*text, path);
    if (!record) SetAsideUnreadable(path);
    return record;
  }

  virtual bool Exists(const std::string& path) = 0;
  // Removes what is stored under path, if anything.
  virtual void Delete(const std::string& path) = 0;

 protected:
  virtual bool SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint) = 0;
  // The stored text, or nullopt when nothing is stored. Content that exists but cannot be read is
  // set aside here and reported as nothing stored.
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
  virtual void SetAsideUnreadable(const std::string& path) = 0;
};

}  // namespace Zelmo::Serialization
