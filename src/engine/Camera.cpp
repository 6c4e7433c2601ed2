/*
 * Picks the world's main camera and converts points between world, viewport and screen space.
 * Screen and world conversions go through viewport space, so each direction is a composition of
 * two smaller steps. Everything derives from the object's position, the orthographic size and the
 * current screen size, computed anew on each call.
 */
#include "engine/Camera.h"

#include "engine/DrawCache.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

Camera* FindMain(World& world) {
  Camera* found = nullptr;
  world.VisitAll(false, [&](const SceneObject& o) {
    found = o.FirstComponent<Camera>([](const Camera& c) { return c.IsActiveAndEnabled(); });
    // Returning false ends the walk, so a later object cannot overwrite the camera found.
    return found == nullptr;
  });
  return found;
}

}  // namespace

// Which camera is main changes only with the tree (a camera made, destroyed, turned on or off,
// moved in the hierarchy), and every such change moves the structure version.
Camera* Camera::Main(World& world) {
  DrawCache& cache = world.GetDrawCache();
  if (cache.mainCameraVersion != world.StructureVersion()) {
    cache.mainCamera = FindMain(world);
    // Stored even when the search gave nullptr, so a world without a camera is not searched again
    // until its structure changes.
    cache.mainCameraVersion = world.StructureVersion();
  }
  return cache.mainCamera;
}

Vec3 Camera::Eye() const { return Object().Position(); }

Rect Camera::PixelRect() const {
  Vec2Int screen = GetWorld().ScreenSize();
  float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
  return {rect.x * w, rect.y * h, rect.w * w, rect.h * h};
}

float Camera::Aspect() const {
  Rect px = PixelRect();
  // A viewport without height counts as square, which avoids dividing by zero.
  return px.h > 0 ? px.w / px.h : 1.0f;
}

Rect Camera::ViewBounds() const {
  Vec2 size{2 * orthographicSize * Aspect(), 2 * orthographicSize};
  return {Eye().x - size.x * 0.5f, Eye().y - size.y * 0.5f, size.x, size.y};
}

Affine2 Camera::WorldToScreenMatrix() const {
  Rect px = PixelRect();
  // Pixels per world unit, shared by both axes: 1080 pixels high at size 5 gives 1080 / 10 = 108.
  float s = orthographicSize > 0 ? px.h / (2 * orthographicSize) : 0.0f;
  Vec2 centre = px.Center();
  Vec3 eye = Eye();
  // The offset puts the eye at the viewport's centre: with s 108, centre 960 and eye x 2 it is
  // 744, and 2 * 108 + 744 = 960.
  return {s, 0, 0, s, centre.x - eye.x * s, centre.y - eye.y * s};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Rect view = ViewBounds();
  return {(world.x - view.x) / view.w, (world.y - view.y) / view.h, world.z - Eye().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Rect view = ViewBounds();
  return {view.x + viewport.x * view.w, view.y + viewport.y * view.h, Eye().z + viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  Rect px = PixelRect();
  return {(screen.x - px.x) / px.w, (screen.y - px.y) / px.h, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  Rect px = PixelRect();
  return {px.x + viewport.x * px.w, px.y + viewport.y * px.h, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine
