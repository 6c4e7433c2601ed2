/*
 * Chooses the store at compile time, so a build contains just one of the two; callers own the
 * result and see only the IDataSerializer interface.
 */
#include "storage/CrossPlatformSerializer.h"

#include "engine/World.h"
#include "storage/JsonSerializer.h"
#include "storage/PlayerPrefsSerializer.h"

namespace Zelmo::Serialization {

std::unique_ptr<IDataSerializer> CrossPlatformSerializer::Create(engine::World& world) {
#if defined(__EMSCRIPTEN__)
  return std::make_unique<PlayerPrefsSerializer>(world.GetPreferences());
#else
  return std::make_unique<PersistentSerializer>(world.PersistentDataPath());
#endif
}

}  // namespace Zelmo::Serialization
