#include "core/RangeData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MathExtensions.h"

namespace Zelmo {
namespace {
// Equal within a millionth of the larger magnitude; near zero, within 8 of the smallest positive
// float (denormals included), so tiny but distinct ranges still count as ranges.
bool NearlyEqual(float a, float b) {
  float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}
}  // namespace

void RangeData::ClampEnds() {
  min = MathExtensions::Clamp(min, 0.0f, 1000.0f);
  max = MathExtensions::Clamp(max, min, 1000.0f);
  _clamped = true;
}

float RangeData::GetRand() {
  if (!_clamped) ClampEnds();
  if (NearlyEqual(min, max)) return max;
  float u = static_cast<float>(MathExtensions::GetRandom().NextDouble());
  float pick = min + (max - min) * u;
  // Rounding may land a pick just under 1 on max itself; max is never returned.
  return pick < max ? pick : std::nextafter(max, min);
}

}  // namespace Zelmo
