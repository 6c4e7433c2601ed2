/*
 * Tries the UI first; the world is asked only when that finds nothing.
 */
#include "engine/Raycast.h"

namespace engine {

SceneObject* Raycast(World& world, Vec2 screenPosition) {
  if (SceneObject* ui = RaycastUI(world, screenPosition)) return ui;
  return RaycastWorld(world, screenPosition);
}

}  // namespace engine
