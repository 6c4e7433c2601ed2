#include "engine/Raycast.h"

namespace engine {

SceneObject* Raycast(World&, Vec2) { return nullptr; }

}  // namespace engine
