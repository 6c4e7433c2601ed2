/*
 * Finds active objects by the tail of their name path and plays taps and frames on a world. A path
 * is looked up afresh for each tap, the object found becomes a screen point, and that point is
 * queued as input before the single frame that delivers it.
 */
#include "support/SceneDriver.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"

namespace testing_support {
namespace {

// Whether the object's name and its ancestors' names, read upwards, end with the path's parts.
bool EndsWithPath(const engine::SceneObject& object, std::string_view path) {
  // For "Paging/Left" the first pass compares "Left" with the object itself and the second
  // compares "Paging" with its parent. Running out of ancestors before the path is used up is a
  // mismatch.
  const engine::SceneObject* current = &object;
  while (true) {
    const auto slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!current || current->Name() != last) return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(0, slash);
    current = current->Parent();
  }
}

}  // namespace

engine::SceneObject* FindShown(const engine::World& world, std::string_view path) {
  engine::SceneObject* found = nullptr;
  world.VisitAll(false, [&](const engine::SceneObject& o) {
    if (EndsWithPath(o, path)) found = const_cast<engine::SceneObject*>(&o);
    return found == nullptr;
  });
  return found;
}

engine::Vec2 ScreenOf(engine::World& world, const engine::SceneObject& object) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->ScreenPosition();
  // This branch needs the world to have a main camera.
  return engine::Camera::Main(world)->WorldToScreenPoint(object.Position()).XY();
}

void SceneDriver::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) _world.Frame(dt);
}

void SceneDriver::TapAt(engine::Vec2 screenPoint) {
  _world.GetInput().Tap(screenPoint);
  Frames(1);
}

bool SceneDriver::Tap(std::string_view path) {
  engine::SceneObject* target = Shown(path);
  if (!target) return false;
  Tap(*target);
  return true;
}

}  // namespace testing_support
