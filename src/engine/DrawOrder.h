#pragma once
// The order of the world pass, back to front, shared by drawing and world ray casts so that what
// is drawn on top is what a tap hits. Renderers sort by sorting layer, then sorting order, then
// depth (larger z further back), then hierarchy (later objects on top). A sorting group takes its
// subtree's renderers out of that sort and places them, sorted among themselves, where the group
// itself sorts.
#include <vector>

namespace engine {

class World;
class SceneObject;
class Renderer;

struct DrawItem {
  SceneObject* object;
  Renderer* renderer;  // nullptr: an object with a collider that draws nothing itself
};

// Active objects with enabled renderers, back to front; with colliderTargets also objects that
// have an enabled collider but no enabled renderer (sorted as Default, order 0).
std::vector<DrawItem> WorldDrawOrder(const World& world, bool colliderTargets = false);

}  // namespace engine
