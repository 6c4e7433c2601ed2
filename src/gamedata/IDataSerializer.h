#pragma once
// Where records are stored between runs: a folder of files or the key-value preference store.
// Records are the engine's plain JSON records (see engine/Json.h); each form stores their text.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace Zelmo::Serialization {

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Stored content longer than this is set aside unread. Far above any real record (see
  // engine::kDefaultMaxJsonBytes); a caller may change it before loading.
  std::size_t maxStoredBytes = engine::kDefaultMaxJsonBytes;

  // Stores the record as JSON under path, compact unless isPrettyPrint. False when it could not
  // be stored (the old content is then untouched), or when the old content could not be set
  // aside and must therefore be kept.
  template <class T>
  bool Save(const T& data, const std::string& path, bool isPrettyPrint = false) {
    if (IsKept(path)) return false;
    return SaveJson(path, engine::Json(data), isPrettyPrint);
  }

  // The record stored under path, or nullopt when nothing is stored. Stored content that is not a
  // record is moved aside (kept under another name, so the next save cannot overwrite it) and
  // logged; the caller then goes on from defaults as for a missing record. A record of which some
  // field kept its default (a value of the wrong type or beyond its range) is returned, and the
  // original is moved aside first in the same way, so the next save loses nothing.
  template <class T>
  std::optional<T> Load(const std::string& path) {
    std::optional<std::string> text = LoadText(path);
    if (!text) return std::nullopt;
    engine::JsonRecordRead<T> read = engine::ReadJsonRecord<T>(*text, path, maxStoredBytes);
    if (!read.record)
      SetAside(path, "cannot be read as a record");
    else if (read.fallbacks > 0)
      SetAside(path, std::to_string(read.fallbacks) + " of its values could not be used", true);
    return std::move(read.record);
  }

  virtual bool Exists(const std::string& path) = 0;
  // Removes what is stored under path, if anything.
  virtual void Delete(const std::string& path) = 0;

 protected:
  virtual bool SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint) = 0;
  // The stored text, or nullopt when nothing is stored. Content that exists but cannot be read is
  // set aside here (with SetAside) and reported as nothing stored.
  virtual std::optional<std::string> LoadText(const std::string& path) = 0;
  // Moves what is stored under path to a free name beside it; returns that name, or "" on failure.
  virtual std::string MoveAside(const std::string& path) = 0;
  // The same, but the content also stays under path until the next save replaces it, so that a
  // save that fails (a full disk) leaves the record where the next start reads it.
  virtual std::string KeepAside(const std::string& path) { return MoveAside(path); }

  // Moves the content under path aside (keeps a copy aside, with keepOriginal), logging why.
  // Content that cannot be set aside is never overwritten by this serializer: later saves to path
  // are refused.
  void SetAside(const std::string& path, std::string_view why, bool keepOriginal = false);

 private:
  bool IsKept(const std::string& path) const;

  std::set<std::string> _kept;  // paths whose content could not be set aside
};

}  // namespace Zelmo::Serialization
