/*
 * Float helpers for picking the nearest value, building vectors and colours from lists, rounding,
 * angles and placing a row of items. Random draws from the generator that MathExtensions hands
 * out; the other functions depend on their arguments alone.
 */
#include "core/FloatExt.h"

#include <cmath>

#include "core/MathExtensions.h"

namespace Zelmo {

float FloatExt::GetNearestPointf(float candidate, const std::vector<float>& list) {
  float best = 0;
  // No real distance is negative, so -1 means that nothing has been picked yet.
  float bestDistance = -1;
  for (float v : list) {
    float distance = std::fabs(v - candidate);
    if (bestDistance < 0 || distance < bestDistance) {
      best = v;
      bestDistance = distance;
    }
  }
  return best;
}

engine::Vec2 FloatExt::ToVector2(const std::vector<float>& list) {
  if (list.empty()) return {};
  return {list[0], list.size() > 1 ? list[1] : 0.0f};
}

engine::Color FloatExt::ToColor(const std::vector<float>& array) {
  auto at = [&](std::size_t i, float fallback) { return i < array.size() ? array[i] : fallback; };
  return {at(0, 0), at(1, 0), at(2, 0), at(3, 1)};
}

float FloatExt::Round(float f, int digits) {
  double scale = std::pow(10.0, digits);
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(static_cast<double>(f) * scale) / scale);
}

float FloatExt::WrapAngle(float a) {
  float r = std::fmod(a, 360.0f);
  return r > 180.0f ? r - 360.0f : r;
}

float FloatExt::AngleBetween(float x, float y, float offset) {
  float angle = std::atan2(y, x) * 57.29578f + offset;
  // atan2 gives -90 for (0, -1), which becomes 270 here; the fmod below brings down sums that the
  // offset pushed to 360 or more.
  if (angle < 0) angle += 360.0f;
  return std::fmod(angle, 360.0f);
}

float FloatExt::Random(float min, float max) { return MathExtensions::GetRandom().Range(min, max); }

float FloatExt::FirstHorizontalCenterX(int count, float w, float spacing) {
  float n = static_cast<float>(count);
  // Each item takes w plus one spacing, half on either side: 3 items of width 100 with spacing 20
  // start at -120, then follow at 0 and 120.
  return w / 2 - (n * spacing + n * w) / 2 + spacing / 2;
}

float FloatExt::FirstHorizontalRightX(float containerWidth, int count, float w, float spacing) {
  float n = static_cast<float>(count);
  return containerWidth / 2 - (n * spacing + n * w) + w / 2 + spacing / 2;
}

}  // namespace Zelmo
