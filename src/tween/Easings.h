/*
 * Maps elapsed time to eased progress with stateless formulas, so calls need no order. Within a
 * family Out is In turned around, 1 - In(1 - k), and InOut plays In at half size up to k = 0.5 and
 * Out at half size after it. Back departs from this only by using a larger overshoot in InOut.
 * Changing one formula therefore means changing its partners, or the halves no longer meet at 0.5.
 */
#pragma once
// The standard easing families as pure functions of k, the fraction of time elapsed (normally in
// [0, 1], never clamped). Each family has In, Out and InOut; CEasings::GetEasing picks one of them
// through the Easing enumeration.
#include <cmath>
#include <limits>

namespace Zelmo::Tween {

namespace detail {
// Float equality with a relative tolerance of one millionth; near zero only a few denormals apart.
inline bool Approximately(float a, float b) {
  // Against zero the relative part can't match, and the comparison is strict, so this floor is
  // what lets 0 equal 0.
  constexpr float kTiny = 8.0f * std::numeric_limits<float>::denorm_min();
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kTiny);
}
inline constexpr float kPi = 3.14159265358979323846f;
}  // namespace detail

struct Quadratic {
  static float In(float k) { return k * k; }
  static float Out(float k) { return (2.0f - k) * k; }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * u * u;
    // For k = 0.75, u is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
  }
};

struct Cubic {
  static float In(float k) { return k * k * k; }
  static float Out(float k) {
    // v runs from -1 to 0. An odd power keeps its sign, hence the + 1: k = 0.5 gives -0.125 + 1 =
    // 0.875.
    float v = k - 1.0f;
    return v * v * v + 1.0f;
  }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * u * u * u;
    float v = u - 2.0f;
    return 0.5f * (v * v * v + 2.0f);
  }
};

struct Quartic {
  static float In(float k) { return k * k * k * k; }
  static float Out(float k) {
    float v = k - 1.0f;
    // An even power loses the sign of v, so it is subtracted here, unlike in Cubic and Quintic: k
    // = 0.5 gives 1 - 0.0625 = 0.9375.
    return 1.0f - v * v * v * v;
  }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * u * u * u * u;
    float v = u - 2.0f;
    return -0.5f * (v * v * v * v - 2.0f);
  }
};

struct Quintic {
  static float In(float k) { return k * k * k * k * k; }
  static float Out(float k) {
    float v = k - 1.0f;
    return v * v * v * v * v + 1.0f;
  }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * u * u * u * u * u;
    // In the second half u goes from 1 to 2, so v goes from -1 to 0 and the curve comes to rest at
    // 1.
    float v = u - 2.0f;
    return 0.5f * (v * v * v * v * v + 2.0f);
  }
};

struct Sinusoidal {
  static float In(float k) { return 1.0f - std::cos(k * detail::kPi / 2.0f); }
  static float Out(float k) { return std::sin(k * detail::kPi / 2.0f); }
  // Half a cosine wave covers both halves without a branch; k = 0.5 gives 0.5.
  static float InOut(float k) { return 0.5f * (1.0f - std::cos(detail::kPi * k)); }
};

struct Exponential {
  // The power never reaches zero: without the test k = 0 would give 2^-10, about 0.001, and the
  // tween would start with a small jump. Out has the same gap at k = 1.
  static float In(float k) { return detail::Approximately(k, 0.0f) ? 0.0f : std::pow(2.0f, 10.0f * (k - 1.0f)); }
  static float Out(float k) { return detail::Approximately(k, 1.0f) ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k); }
  static float InOut(float k) {
    if (detail::Approximately(k, 0.0f)) return 0.0f;
    if (detail::Approximately(k, 1.0f)) return 1.0f;
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
  }
};

struct Circular {
  // A quarter circle: k = 0.6 gives 1 - 0.8 = 0.2. Beyond k = 1 the root's argument is negative
  // and the result is NaN, so k must stay in range.
  static float In(float k) { return 1.0f - std::sqrt(1.0f - k * k); }
  static float Out(float k) {
    float v = k - 1.0f;
    return std::sqrt(1.0f - v * v);
  }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
    float v = u - 2.0f;
    return 0.5f * (std::sqrt(1.0f - v * v) + 1.0f);
  }
};

// Period 0.4, phase shift 0.1, amplitude 1.
struct Elastic {
  static float In(float k) {
    if (detail::Approximately(k, 0.0f)) return 0.0f;
    if (detail::Approximately(k, 1.0f)) return 1.0f;
    return -std::pow(2.0f, 10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * 2.0f * detail::kPi / 0.4f);
  }
  static float Out(float k) {
    if (detail::Approximately(k, 0.0f)) return 0.0f;
    if (detail::Approximately(k, 1.0f)) return 1.0f;
    // The shift is a quarter period, so the sine is -1 at k = 0 and the curve starts from 0. It
    // first meets 1 at k = 0.1 and swings to 1.25 at k = 0.2.
    return std::pow(2.0f, -10.0f * k) * std::sin((k - 0.1f) * 2.0f * detail::kPi / 0.4f) + 1.0f;
  }
  static float InOut(float k) {
    // w runs from -1 to 1 and is 0 in the middle, where the wave is -1 and both branches give 0.5.
    float w = 2.0f * k - 1.0f;
    float wave = std::sin((w - 0.1f) * 2.0f * detail::kPi / 0.4f);
    if (2.0f * k < 1.0f) return -0.5f * std::pow(2.0f, 10.0f * w) * wave;
    return 0.5f * std::pow(2.0f, -10.0f * w) * wave + 1.0f;
  }
};

struct Back {
  static constexpr float s = 1.70158f;     // the overshoot
  // InOut halves its curve, so it needs a larger constant to still overshoot by about a tenth, as
  // In and Out do.
  static constexpr float s2 = 2.5949095f;  // s x 1.525, the overshoot of InOut
  // Negative until k is about 0.63, lowest near k = 0.42 at about -0.1; callers must accept values
  // outside [0, 1].
  static float In(float k) { return k * k * ((s + 1.0f) * k - s); }
  static float Out(float k) {
    float v = k - 1.0f;
    return v * v * ((s + 1.0f) * v + s) + 1.0f;
  }
  static float InOut(float k) {
    float u = 2.0f * k;
    if (u < 1.0f) return 0.5f * u * u * ((s2 + 1.0f) * u - s2);
    float v = u - 2.0f;
    return 0.5f * (v * v * ((s2 + 1.0f) * v + s2) + 2.0f);
  }
};

struct Bounce {
  // Four parabolic hops; the breakpoints are 1, 2 and 2.5 over 2.75 in single precision.
  static float Out(float k) {
    // This is 2.75 squared, so the first hop reaches exactly 1 at k = 1 / 2.75. Each later hop is
    // centred between its breakpoints, and its added constant is its lowest point: k = 0.5 falls
    // in the second and gives about 0.766.
    constexpr float kk = 7.5625f;
    if (k < 0.36363637f) return kk * k * k;
    if (k < 0.72727275f) {
      float v = k - 0.54545456f;
      return kk * v * v + 0.75f;
    }
    if (k < 0.90909094f) {
      float v = k - 0.8181818f;
      return kk * v * v + 0.9375f;
    }
    float v = k - 0.95454544f;
    return kk * v * v + 0.984375f;
  }
  static float In(float k) { return 1.0f - Out(1.0f - k); }
  static float InOut(float k) {
    // For k = 0.25 this is 0.5 * (1 - Out(0.5)), about 0.117.
    if (k < 0.5f) return 0.5f * (1.0f - Out(1.0f - 2.0f * k));
    return 0.5f * Out(2.0f * k - 1.0f) + 0.5f;
  }
};

}  // namespace Zelmo::Tween
