/*
 * Turns the screen size and an orthographic camera into world-space boxes and points, and sorts
 * screens into tablets and phones. The camera box grows from its height: OrthoBounds centres what
 * OrthoSize returns, and OrthoSize widens the height by the screen's ratio. The device check joins
 * the side ratio with the diagonal in inches. Nothing is cached, so a resized window counts from
 * the next call.
 */
#include "core/CameraExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Pointer.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Zelmo {
namespace {
float ScreenAspect(const engine::World& world) {
  engine::Vec2Int s = world.ScreenSize();
  // A height of 0 gives ratio 1 instead of a division by zero.
  return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}
}  // namespace

engine::Vec2 CameraExtensions::OrthoSize(const engine::Camera& camera) {
  // orthographicSize is half the height: 5 on a 1920 x 1080 screen gives a box 10 high and about
  // 17.78 wide.
  float height = 2 * camera.orthographicSize;
  return {height * ScreenAspect(camera.GetWorld()), height};
}

engine::Rect CameraExtensions::OrthoBounds(const engine::Camera& camera) {
  engine::Vec2 size = OrthoSize(camera);
  engine::Vec2 centre = camera.Object().Position().XY();
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

engine::Vec3 CameraExtensions::GetAnchoredPos(const engine::Camera& camera, engine::Vec2 anchor, engine::Vec2 offset) {
  engine::Vec3 point = camera.ViewportToWorldPoint({anchor, 0});
  return {point.x + offset.x, point.y + offset.y, point.z};
}

float ScreenExtensions::AspectRatio(const engine::World& world) {
  int shorter = MinLength(world);
  // Longer over shorter makes the result the same in portrait and landscape.
  return shorter > 0 ? static_cast<float>(MaxLength(world)) / static_cast<float>(shorter) : 1.0f;
}

int ScreenExtensions::MinLength(const engine::World& world) {
  return std::min(world.ScreenSize().x, world.ScreenSize().y);
}

int ScreenExtensions::MaxLength(const engine::World& world) {
  return std::max(world.ScreenSize().x, world.ScreenSize().y);
}

float ZDeviceTypeChecker::DeviceDiagonalSizeInInches(const engine::World& world, float dpi) {
  if (dpi <= 0) dpi = kDefaultDpi;
  engine::Vec2Int s = world.ScreenSize();
  return std::hypot(static_cast<float>(s.x) / dpi, static_cast<float>(s.y) / dpi);
}

ZDeviceTypeChecker::DeviceType ZDeviceTypeChecker::GetDeviceType(const engine::World& world, float dpi) {
  // Both tests must pass: 1920 x 1080 at 96 dpi has ratio 1.78 and a diagonal of about 22.9
  // inches, so it counts as a tablet.
  bool tablet = ScreenExtensions::AspectRatio(world) < 2.0f && DeviceDiagonalSizeInInches(world, dpi) > 6.5f;
  return tablet ? DeviceType::Tablet : DeviceType::Phone;
}

engine::Vec3 PointerEventExtensions::ToWorldPoint(const engine::PointerEventData& event, const engine::Camera& camera) {
  return camera.ScreenToWorldPoint({event.position, 0});
}

}  // namespace Zelmo
