/*
 * Sets unusable content aside and remembers the paths where that failed, so that Save, which asks
 * IsKept first, refuses them.
 */
#include "gamedata/IDataSerializer.h"

#include "engine/Log.h"

namespace Zelmo::Serialization {

void IDataSerializer::SetAside(const std::string& path, std::string_view why, bool keepOriginal) {
  std::string aside = keepOriginal ? KeepAside(path) : MoveAside(path);
  // An empty name means failure; nothing removes a path from _kept, so the refusal lasts as long
  // as this serializer.
  if (aside.empty()) {
    _kept.insert(path);
    engine::LogError(path + ": " + std::string(why) +
                     ", and it could not be set aside: it is kept and not overwritten");
    return;
  }
  engine::LogError(path + ": " + std::string(why) + "; the original was set aside as " + aside);
}

bool IDataSerializer::IsKept(const std::string& path) const {
  if (!_kept.contains(path)) return false;
  engine::LogError(path + " is not saved: its old content could not be set aside");
  return true;
}

}  // namespace Zelmo::Serialization
