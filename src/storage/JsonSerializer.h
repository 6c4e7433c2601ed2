#pragma once
// Records as JSON files. Writes are crash-safe: a new file replaces the old one whole, and no file
// is read or written through a link.
#include <filesystem>

#include "storage/IDataSerializer.h"

namespace Zelmo::Serialization {

// A path is a full file path.
class JsonSerializer : public IDataSerializer {
 public:
  bool Exists(const std::string& path) override;
  void Delete(const std::string& path) override;

 protected:
  // The file a path names.
  virtual std::filesystem::path FilePath(const std::string& path) const { return path; }
  bool SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint, bool keepPrevious) override;
  engine::FileRead LoadText(const std::string& path) override;
  std::string MoveAside(const std::string& path) override;
  std::string KeepAside(const std::string& path) override;
};

// A path is a file name inside the app's persistent data folder.
class PersistentSerializer : public JsonSerializer {
 public:
  explicit PersistentSerializer(std::filesystem::path persistentDataPath) : _folder(std::move(persistentDataPath)) {}

 protected:
  std::filesystem::path FilePath(const std::string& path) const override { return _folder / path; }

 private:
  std::filesystem::path _folder;
};

}  // namespace Zelmo::Serialization
