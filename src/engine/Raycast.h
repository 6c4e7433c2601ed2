#pragma once
// Finds what is under a screen point: the topmost UI element that takes ray casts (canvases by
// sort order, later siblings above earlier ones, canvas groups that block casts respected), else the
// topmost world object with a collider. Drawing and ray casts agree on what is on top.
#include "engine/Math.h"

namespace engine {

class World;
class SceneObject;

SceneObject* Raycast(World& world, Vec2 screenPosition);

}  // namespace engine
