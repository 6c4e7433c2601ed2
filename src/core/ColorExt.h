#pragma once
// Colour conversions: hex texts, float arrays, alpha, mixing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Zelmo {

class ColorExt {
 public:
  // "RRGGBBAA" in upper-case hex, no prefix.
  static std::string ColorToHex(engine::Color c);
  // "RRGGBB" or "RRGGBBAA", with any "#" and "0x" removed; alpha 255 unless exactly 8 digits
  // remain. A text that is not such a colour gives opaque white, with a warning.
  static engine::Color HexToColor(std::string_view hex);
  static std::vector<float> ToFloats(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
  static engine::Color SetAlpha(engine::Color c, float a) { return c.WithAlpha(a); }
  static engine::Color WithAlpha(engine::Color c, float a) { return c.WithAlpha(a); }
  // The alpha byte is 0.
  static bool IsTransparent(engine::Color c);
  // The component-wise mean; white for no colours.
  static engine::Color CombineColors(const std::vector<engine::Color>& colors);
  // Towards opaque black (Darken) or white (Lighten) by clamp(f, 0, 1), alpha included.
  static engine::Color Darken(engine::Color c, float f) {
    return engine::Color::Lerp(c, {0, 0, 0, 1}, engine::Clamp01(f));
  }
  static engine::Color Lighten(engine::Color c, float f) {
    return engine::Color::Lerp(c, {1, 1, 1, 1}, engine::Clamp01(f));
  }
  // A channel as a byte (0-255).
  static int ToByte(float channel);
};

}  // namespace Zelmo
