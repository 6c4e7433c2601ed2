#include "storage/CrossPlatformSerializer.h"

#include "core/Print.h"
#include "engine/World.h"
#include "storage/JsonSerializer.h"
#include "storage/PlayerPrefsSerializer.h"

namespace Zelmo::Serialization {

std::unique_ptr<IDataSerializer> CrossPlatformSerializer::Create(engine::World& world) {
#if defined(__EMSCRIPTEN__)
  Print::Info("platform: web player");
  return std::make_unique<PlayerPrefsSerializer>(world.GetPreferences());
#else
  Print::Info("platform: desktop");
  return std::make_unique<PersistentSerializer>(world.PersistentDataPath());
#endif
}

}  // namespace Zelmo::Serialization
