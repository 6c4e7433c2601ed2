/*
 * Keeps each record in a file of its own, leaving the reading and writing to engine helpers. Every
 * method maps its path through the virtual FilePath, so overriding that one function relocates
 * them all.
 */
#include "storage/JsonSerializer.h"

#include <system_error>

#include "engine/FileIO.h"

namespace Zelmo::Serialization {
namespace fs = std::filesystem;

bool JsonSerializer::Exists(const std::string& path) {
  std::error_code ec;
  // With ec the check doesn't throw on a file system error; it returns false.
  return fs::exists(FilePath(path), ec);
}

void JsonSerializer::Delete(const std::string& path) {
  std::error_code ec;
  // remove gives false for a missing file or an error, so changes are persisted only after a real
  // deletion.
  if (fs::remove(FilePath(path), ec)) engine::PersistDataChanges();
}

// The last-good name is derived from path before FilePath maps it, so a subclass's folder applies
// to that copy too.
bool JsonSerializer::SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint,
                              bool keepPrevious) {
  fs::path file = FilePath(path);
  // Written beside the old file and renamed over it, so a crash never leaves half a file.
  return engine::WriteFileAtomic(file, engine::DumpJson(value, isPrettyPrint),
                                 keepPrevious ? FilePath(LastGoodPath(path)) : fs::path());
}

engine::FileRead JsonSerializer::LoadText(const std::string& path) {
  return engine::ReadRegularFile(FilePath(path), maxStoredBytes);
}

std::string JsonSerializer::MoveAside(const std::string& path) { return engine::SetAside(FilePath(path)).string(); }
std::string JsonSerializer::KeepAside(const std::string& path) { return engine::KeepAside(FilePath(path)).string(); }

}  // namespace Zelmo::Serialization
