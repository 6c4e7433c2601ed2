#pragma once
// Where records are stored between runs: a folder of files or the key-value preference store.
// Records are the engine's plain JSON records (see engine/Json.h); each form stores their text.
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/FileIO.h"
#include "engine/Json.h"

namespace Zelmo::Serialization {

class IDataSerializer {
 public:
  virtual ~IDataSerializer() = default;

  // Stored content longer than this is set aside unread. Far above any real record (see
  // engine::kDefaultMaxJsonBytes); a caller may change it before loading.
  std::size_t maxStoredBytes = engine::kDefaultMaxJsonBytes;

  // Where the last good copy of what is stored under path is kept.
  static std::string LastGoodPath(const std::string& path) { return path + ".last-good"; }

  // Stores the record as JSON under path, compact unless isPrettyPrint. What was stored there and
  // is known good (it was loaded whole, or saved here) becomes the last good copy. False when it
  // could not be stored (the old content is then untouched), or when the old content is kept: it
  // could not be read for an error of the system, or could not be set aside.
  template <class T>
  bool Save(const T& data, const std::string& path, bool isPrettyPrint = false) {
    if (IsKept(path)) return false;
    bool keepPrevious = _good.contains(path) && !_kept.contains(LastGoodPath(path));
    if (!SaveJson(path, engine::Json(data), isPrettyPrint, keepPrevious)) return false;
    _good.insert(path);
    return true;
  }

  // The record stored under path, or nullopt when nothing is stored. Stored content that is not a
  // record, or a record of which some field kept its default (a value of the wrong type, beyond its
  // range or missing where required) or that breaks the record's rules (its HoldRules), is set
  // aside and logged, so the next save cannot overwrite it; the last good copy is then used (also
  // when nothing is stored, or the system could not read what is), else what could be read of the
  // record, else nothing, and the caller goes on from defaults. Content the system could not read
  // (no permission, too many open files) is left as it is and never saved over in this run.
  template <class T>
  std::optional<T> Load(const std::string& path) {
    Stored<T> stored = Read<T>(path);
    if (stored.state == State::Whole) {
      _good.insert(path);
      return std::move(stored.record);
    }
    const std::string lastGood = LastGoodPath(path);
    Stored<T> copy = Read<T>(lastGood);
    bool useCopy = copy.state == State::Whole;
    Resolve(path, stored, /*keepOriginal=*/!useCopy && stored.record.has_value());
    Resolve(lastGood, copy, false);
    if (!useCopy) return std::move(stored.record);
    engine::LogWarning(path + ": the game goes on from its last good copy, " + lastGood);
    return std::move(copy.record);
  }

  virtual bool Exists(const std::string& path) = 0;
  // Removes what is stored under path, if anything.
  virtual void Delete(const std::string& path) = 0;

 protected:
  // Stores the JSON under path; with keepPrevious what path held is first kept under
  // LastGoodPath(path).
  virtual bool SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint, bool keepPrevious) = 0;
  // What is stored under path, as text, with no side effect: missing, text, something else (its
  // error), or held (an error of the system).
  virtual engine::FileRead LoadText(const std::string& path) = 0;
  // Moves what is stored under path to a free name beside it; returns that name, or "" on failure.
  virtual std::string MoveAside(const std::string& path) = 0;
  // The same, but the content also stays under path until the next save replaces it, so that a
  // save that fails (a full disk) leaves the record where the next start reads it.
  virtual std::string KeepAside(const std::string& path) { return MoveAside(path); }

 private:
  enum class State { Missing, Held, Bad, Whole };
  // What one stored copy holds: its record as far as it could be read, and what is wrong with it.
  template <class T>
  struct Stored {
    State state = State::Missing;
    std::optional<T> record;
    std::string why;
  };

  template <class T>
  Stored<T> Read(const std::string& path) {
    engine::FileRead file = LoadText(path);
    if (file.missing) return {};
    if (file.held) return {State::Held, std::nullopt, file.error};
    if (!file.bytes) return {State::Bad, std::nullopt, file.error};
    engine::JsonRecordRead<T> read = engine::ReadJsonRecord<T>(*file.bytes, path, maxStoredBytes);
    if (!read.record) return {State::Bad, std::nullopt, "cannot be read as a record"};
    int wrong = read.fallbacks;
    if constexpr (requires(T & t) { t.HoldRules(); }) wrong += read.record->HoldRules();
    if (wrong == 0) return {State::Whole, std::move(read.record), {}};
    return {State::Bad, std::move(read.record), std::to_string(wrong) + " of its values could not be used"};
  }
  template <class T>
  void Resolve(const std::string& path, const Stored<T>& stored, bool keepOriginal) {
    if (stored.state == State::Held) Hold(path, stored.why);
    if (stored.state == State::Bad) SetAside(path, stored.why, keepOriginal);
  }

  // Moves the content under path aside (keeps a copy aside, with keepOriginal), logging why.
  // Content that cannot be set aside is never overwritten by this serializer: later saves to path
  // are refused.
  void SetAside(const std::string& path, std::string_view why, bool keepOriginal);
  // Content the system could not read: kept as it is, and later saves to path are refused.
  void Hold(const std::string& path, std::string_view why);
  bool IsKept(const std::string& path) const;

  std::set<std::string> _kept;  // paths whose content is kept: unreadable for now, or not set aside
  std::set<std::string> _good;  // paths whose stored content is known whole
};

}  // namespace Zelmo::Serialization
