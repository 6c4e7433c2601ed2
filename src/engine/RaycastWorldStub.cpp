// Placeholder until world colliders exist; delete when RaycastWorld is implemented.
#include "engine/Raycast.h"
namespace engine {
SceneObject* RaycastWorld(World&, Vec2) { return nullptr; }
}  // namespace engine
