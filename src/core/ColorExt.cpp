/*
 * Converts colours between float channels and hex text, and averages them. ColorToHex and
 * IsTransparent both round through ToByte, so a colour is transparent exactly when its hex alpha
 * reads 00. HexToColor strips the prefixes, reads digit pairs and falls back to white with a
 * warning.
 */
#include "core/ColorExt.h"

#include <cmath>
#include <cstdio>

#include "core/Print.h"
#include "core/StringExt.h"

namespace Zelmo {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

int ColorExt::ToByte(float channel) { return static_cast<int>(std::lround(engine::Clamp01(channel) * 255.0f)); }

std::string ColorExt::ColorToHex(engine::Color c) {
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  return text;
}

engine::Color ColorExt::HexToColor(std::string_view hex) {
  std::string digits = StringExt::ReplaceAll(hex, "#", "");
  // Each search restarts at the beginning, so a "0x" formed by an earlier removal goes too.
  for (std::size_t at; (at = digits.find("0x")) != std::string::npos;) digits.erase(at, 2);
  auto pair = [&](std::size_t i) {
    int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
    // -1 marks a pair with a non-hex character; "8F" gives 8 * 16 + 15 = 143.
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
  };
  if (digits.size() >= 6) {
    int r = pair(0), g = pair(2), b = pair(4);
    int a = digits.size() == 8 ? pair(6) : 255;
    if (r >= 0 && g >= 0 && b >= 0 && a >= 0) return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  Print::Warn("HexToColor: \"" + std::string(hex) + "\" is not a hex colour; white is used");
  return engine::Color::White();
}

bool ColorExt::IsTransparent(engine::Color c) { return ToByte(c.a) == 0; }

engine::Color ColorExt::CombineColors(const std::vector<engine::Color>& colors) {
  if (colors.empty()) return engine::Color::White();
  engine::Color sum{0, 0, 0, 0};
  for (const engine::Color& c : colors) sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
  float n = static_cast<float>(colors.size());
  return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

}  // namespace Zelmo
