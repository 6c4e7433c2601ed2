/*
 * Keeps each record as one JSON file, at the place FilePath gives for its path. The base class's
 * Load parses what LoadText returns, so this code deals only with files that are missing or cannot
 * be read.
 */
#include "gamedata/JsonSerializer.h"

#include <system_error>

#include "core/Print.h"
#include "engine/FileIO.h"
#include "engine/Log.h"

namespace Zelmo::Serialization {
namespace fs = std::filesystem;

// With an error code passed, a lookup that fails yields false instead of throwing, and LoadText
// then reports nothing stored.
bool JsonSerializer::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(FilePath(path), ec);
}

void JsonSerializer::Delete(const std::string& path) {
  std::error_code ec;
  fs::remove(FilePath(path), ec);
}

bool JsonSerializer::SaveJson(const std::string& path, const engine::Json& value, bool isPrettyPrint) {
  fs::path file = FilePath(path);
  Print::Info(file.string());
  // Written beside the old file and renamed over it, so a crash never leaves half a file.
  return engine::WriteFileAtomic(file, isPrettyPrint ? value.dump(2) : value.dump());
}

// Both failures return nullopt, but only a file that exists and cannot be read is logged and moved
// aside.
std::optional<std::string> JsonSerializer::LoadText(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  std::optional<std::string> text = engine::ReadFile(FilePath(path));
  if (!text) {
    engine::LogError("cannot read " + FilePath(path).string());
    SetAsideUnreadable(path);
  }
  return text;
}

void JsonSerializer::SetAsideUnreadable(const std::string& path) {
  fs::path file = FilePath(path);
  fs::path aside = engine::SetAside(file);
  if (!aside.empty())
    engine::LogError(file.string() + " was set aside as " + aside.string() + "; starting from defaults");
}

}  // namespace Zelmo::Serialization
