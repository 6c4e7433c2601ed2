#pragma once
// Where a pointer event lands in the world, seen through the given camera or, when none was
// given, the scene's main camera.
#include "core/CameraExtensions.h"
#include "engine/Camera.h"
#include "engine/Pointer.h"
#include "engine/World.h"

namespace Zelmo::UI {

// The pointer's screen point at depth 0 in world units; the screen point itself with no camera.
inline engine::Vec2 PointerWorldPoint(const engine::PointerEventData& e, const engine::Camera* camera,
                                      engine::World& world) {
  if (!camera) camera = engine::Camera::Main(world);
  return camera ? PointerEventExtensions::ToWorldPoint(e, *camera).XY() : e.position;
}

}  // namespace Zelmo::UI
