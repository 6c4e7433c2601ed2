#pragma once
// Vector and rectangle helpers. Setters return a new value (vectors are values).
#include <array>
#include <cmath>
#include <vector>

#include "core/FloatExt.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zelmo {

class Vector2Ext {
 public:
  // Each component truncated towards zero.
  static engine::Vec2Int ToVector2Int(engine::Vec2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
  static engine::Vec3 ToVector3(engine::Vec2 v) { return {v.x, v.y, 0}; }
  static engine::Vec2 Create(float f) { return {f, f}; }
  // Linear interpolation with t clamped to [0, 1], plus offset.
  static engine::Vec2 LerpWithOffset(engine::Vec2 a, engine::Vec2 b, float t, engine::Vec2 offset) {
    return engine::Vec2::Lerp(a, b, engine::Clamp01(t)) + offset;
  }
  static bool IsZero(engine::Vec2 v) { return IsEqual(v, {}); }
  static bool IsEqual(engine::Vec2 a, engine::Vec2 b) {
    return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y);
  }
  static std::array<float, 2> ToFloats(engine::Vec2 v) { return {v.x, v.y}; }
  static std::vector<float> ToListFloat(engine::Vec2 v) { return {v.x, v.y}; }
  static engine::Vec2 ClampVec2(engine::Vec2 v, engine::Vec2 min, engine::Vec2 max) {
    return {std::clamp(v.x, min.x, std::max(min.x, max.x)), std::clamp(v.y, min.y, std::max(min.y, max.y))};
  }
  // Scaled down uniformly so the larger component equals maxSize when it is above; never up.
  static engine::Vec2 AspectRatio(engine::Vec2 v, float maxSize) {
    float larger = Max(v);
    return larger > maxSize && larger > 0 ? v * (maxSize / larger) : v;
  }
  static float Max(engine::Vec2 v) { return std::max(v.x, v.y); }
  static engine::Vec2 Mul(engine::Vec2 a, engine::Vec2 b) { return engine::Vec2::Scale(a, b); }
  static engine::Vec2 Mul(engine::Vec2 a, float s) { return a * s; }
  static engine::Vec2 Add(engine::Vec2 a, engine::Vec2 b) { return a + b; }
  static engine::Vec2 AddX(engine::Vec2 v, float x) { return {v.x + x, v.y}; }
  static engine::Vec2 AddY(engine::Vec2 v, float y) { return {v.x, v.y + y}; }
  static engine::Vec2 SetX(engine::Vec2 v, float x) { return {x, v.y}; }
  static engine::Vec2 SetY(engine::Vec2 v, float y) { return {v.x, y}; }
  // A screen point in the local space of a UI rectangle (zero when it cannot be mapped).
  static engine::Vec2 ScreenToLocalPos(engine::Vec2 screen, const engine::RectTransform& rect);
  // A world point, seen by camera, in the local space of a UI rectangle.
  static engine::Vec2 WorldToLocalPos(engine::Vec2 world, const engine::RectTransform& rect,
                                      const engine::Camera& camera);
  // Each component times its own engine random in [-range, range].
  static engine::Vec2 Randomize(engine::Vec2 v, float range) {
    return {v.x * FloatExt::Random(-range, range), v.y * FloatExt::Random(-range, range)};
  }
  // Each component times its own engine random in [from, to].
  static engine::Vec2 Randomize(engine::Vec2 v, float from, float to) {
    return {v.x * FloatExt::Random(from, to), v.y * FloatExt::Random(from, to)};
  }
  // Where v projects on the segment a-b, as a fraction in [0, 1].
  static float InverseLerp(engine::Vec2 a, engine::Vec2 b, engine::Vec2 v) {
    engine::Vec2 ab = b - a;
    float lengthSq = ab.SqrLength();
    if (lengthSq <= 0) return 0;
    return engine::Clamp01(engine::Vec2::Dot(v - a, ab) / lengthSq);
  }
};

class Vector3Ext {
 public:
  static engine::Vec2 ToVector2(engine::Vec3 v) { return v.XY(); }
  static engine::Vec3 SetX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vec3 AddX(engine::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
  static engine::Vec3 SetY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vec3 AddY(engine::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
  static engine::Vec3 SetZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vec3 AddZ(engine::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
};

class Vector2IntExt {
 public:
  static engine::Vec2 ToVector2(engine::Vec2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
  static engine::Vec2Int SetX(engine::Vec2Int v, int x) { return {x, v.y}; }
  static engine::Vec2Int AddX(engine::Vec2Int v, int x) { return {v.x + x, v.y}; }
  static engine::Vec2Int SetY(engine::Vec2Int v, int y) { return {v.x, y}; }
  static engine::Vec2Int AddY(engine::Vec2Int v, int y) { return {v.x, v.y + y}; }
  // x and y exchanged.
  static engine::Vec2Int Flip(engine::Vec2Int v) { return {v.y, v.x}; }
};

// Rectangles double as 2D bounds boxes here.
class RectExt {
 public:
  // Strict overlap on both axes (touching edges do not count).
  static bool Intersects(const engine::Rect& a, const engine::Rect& b) {
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
  }
  // The same centre and size as a bounds box.
  static engine::Rect ToBounds(const engine::Rect& r) { return r; }
};

class BoundsExtensions {
 public:
  // The box overlaps what the camera sees.
  static bool IsVisibleFrom(const engine::Rect& bounds, const engine::Camera& camera);
  // The box lies wholly inside what the camera sees.
  static bool IsFullyVisibleFrom(const engine::Rect& bounds, const engine::Camera& camera);
};

}  // namespace Zelmo
