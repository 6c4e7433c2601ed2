/*
 * Protects stored content that Load could not use. Paths that must not be overwritten go into
 * _kept, which Save consults through IsKept before writing anything.
 */
#include "storage/IDataSerializer.h"

#include "engine/Log.h"

namespace Zelmo::Serialization {

void IDataSerializer::SetAside(const std::string& path, std::string_view why, bool keepOriginal) {
  std::string aside = keepOriginal ? KeepAside(path) : MoveAside(path);
  // An empty name means the move or copy failed, so the path itself is locked against later saves.
  if (aside.empty()) {
    _kept.insert(path);
    engine::LogError(path + ": " + std::string(why) +
                     ", and it could not be set aside: it is kept and not overwritten");
    return;
  }
  engine::LogError(path + ": " + std::string(why) + "; the original was set aside as " + aside);
}

void IDataSerializer::Hold(const std::string& path, std::string_view why) {
  _kept.insert(path);
  engine::LogError(path + ": " + std::string(why) + "; it is kept as it is and not written in this run");
}

bool IDataSerializer::IsKept(const std::string& path) const {
  if (!_kept.contains(path)) return false;
  engine::LogError(path + " is not saved: its stored content is kept as it is");
  return true;
}

}  // namespace Zelmo::Serialization
