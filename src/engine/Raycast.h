#pragma once
// Finds what is under a screen point: the topmost UI element that takes ray casts (canvases by
// sort order, later siblings above earlier ones, canvas groups that block casts respected), else the
// topmost world object with a collider. Drawing and ray casts agree on what is on top.
#include "engine/Math.h"

namespace engine {

class World;
class SceneObject;

SceneObject* Raycast(World& world, Vec2 screenPosition);
// The UI half: the topmost UI element under the point, or nullptr.
SceneObject* RaycastUI(World& world, Vec2 screenPosition);
// How far outside a world target a tap may land and still take it, on the display.
inline constexpr float kTapSlopMillimetres = 3;

// The world half: the topmost world object whose collider contains the point; else the nearest
// whose edge lies within kTapSlopMillimetres of it; else nullptr.
SceneObject* RaycastWorld(World& world, Vec2 screenPosition);

}  // namespace engine
