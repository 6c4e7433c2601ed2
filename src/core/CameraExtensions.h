#pragma once
// Camera and screen helpers.
#include "engine/Math.h"

namespace engine {
class Camera;
class World;
struct PointerEventData;
}  // namespace engine

namespace Zelmo {

class CameraExtensions {
 public:
  // The box the orthographic camera sees: centred on it, 2 x size high, that height times the
  // screen's width / height wide.
  static engine::Rect OrthoBounds(const engine::Camera& camera);
  // (width, height) of that box.
  static engine::Vec2 OrthoSize(const engine::Camera& camera);
  // The world point at a viewport anchor ((0,0) bottom-left, (1,1) top-right), plus offset.
  static engine::Vec3 GetAnchoredPos(const engine::Camera& camera, engine::Vec2 anchor, engine::Vec2 offset = {});
};

// Screen measures in pixels.
class ScreenExtensions {
 public:
  // Longer side / shorter side.
  static float AspectRatio(const engine::World& world);
  static int MinLength(const engine::World& world);
  static int MaxLength(const engine::World& world);
  static int MinResolution(const engine::World& world) { return MinLength(world); }
  static int MaxResolution(const engine::World& world) { return MaxLength(world); }
};
using ScreenUtils = ScreenExtensions;

class ZDeviceTypeChecker {
 public:
  enum class DeviceType { Tablet = 0, Phone = 1 };
  // Desktop windows report no density; they are measured at this one.
  static constexpr float kDefaultDpi = 96.0f;

  // Tablet when the aspect ratio is below 2 and the diagonal is above 6.5 inches, else Phone.
  static DeviceType GetDeviceType(const engine::World& world, float dpi = kDefaultDpi);
  static float DeviceDiagonalSizeInInches(const engine::World& world, float dpi = kDefaultDpi);
};

class PointerEventExtensions {
 public:
  // The pointer's screen position as a world point.
  static engine::Vec3 ToWorldPoint(const engine::PointerEventData& event, const engine::Camera& camera);
};

}  // namespace Zelmo
