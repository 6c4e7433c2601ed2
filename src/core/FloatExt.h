#pragma once
// Float helpers: ranges, angles, rounding, layout of a row of items, engine random.
#include <vector>

#include "engine/Math.h"

namespace Zelmo {

class FloatExt {
 public:
  // min < v < max (exclusive, unlike IntExt::IsWithin).
  static bool IsWithin(float v, float min, float max) { return min < v && v < max; }
  // The value nearest to candidate; the earliest on ties; 0 for an empty list.
  static float GetNearestPointf(float candidate, const std::vector<float>& list);
  static engine::Vec2 ToVector2(float v) { return {v, v}; }
  // (l[0], l[1]); l[1] taken as 0 when the list has one item; (0, 0) for an empty list.
  static engine::Vec2 ToVector2(const std::vector<float>& list);
  // (a[0], a[1], a[2], a[3]) as RGBA; missing channels 0, a missing alpha 1.
  static engine::Color ToColor(const std::vector<float>& array);
  // The nearest value with that many decimals, ties to the even digit.
  static float Round(float f, int digits);
  // Into (-180, 180]: r = a mod 360 (sign kept), r - 360 when r > 180.
  static float WrapAngle(float a);
  static float NormalizeAngle(float a) { return a < 0 ? a + 360.0f : a; }
  // The direction of (x, y) in degrees, plus offset, into [0, 360).
  static float AngleBetween(float x, float y, float offset = 0);
  static float Multiply(float v, float m) { return v * m; }
  static float Half(float v) { return v * 0.5f; }
  // Engine random in [min, max], both ends included; Random(v) in [-v, v].
  static float Random(float min, float max);
  static float Random(float v) { return Random(-v, v); }
  // The centre x of the first of count items of width w laid out with spacing around 0.
  static float FirstHorizontalCenterX(int count, float w, float spacing);
  static float FirstHorizontalRightX(float containerWidth, int count, float w, float spacing);
};

}  // namespace Zelmo
