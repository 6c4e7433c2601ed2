#pragma once
// A record kept in a file of its own in the data folder, for owners outside the game's serializers
// (the adverts' consent and pacing, the purchase ledger).
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace engine {

template <class T>
struct DataRecord {
  std::optional<T> record;  // what could be read of the record
  bool found = false;       // something was at the path
  // The file could not be read for an error of the system, or could not be set aside: its owner
  // writes nothing over it for the rest of the run.
  bool held = false;
};

// Reads the record at path through ReadDataFile. Content that is not the record, or a record of
// which a value could not be used (it kept its default), is set aside first (logged), so nothing
// written later overwrites it; what could be read of the record is still returned.
template <class T>
DataRecord<T> LoadDataRecord(const std::filesystem::path& path) {
  FileRead file = ReadDataFile(path);
  DataRecord<T> stored{std::nullopt, !file.missing, file.held};
  if (!file.bytes) return stored;
  JsonRecordRead<T> read = ReadJsonRecord<T>(*file.bytes, path.string());
  stored.record = std::move(read.record);
  if (stored.record && read.fallbacks == 0) return stored;
  std::filesystem::path aside = SetAside(path);
  stored.held = aside.empty();
  std::string what = stored.record ? "values that cannot be used" : "no record";
  if (!aside.empty()) LogError(path.string() + ": it holds " + what + "; it was set aside as " + aside.string());
  return stored;
}

}  // namespace engine
