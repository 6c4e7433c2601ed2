/*
 * Supplies the arithmetic on positions, colours, rectangles and transforms as small structs passed
 * around by value. Points go through Affine2::Apply and directions through ApplyVector, and
 * chained transforms are multiplied with the innermost on the right. Interpolation and colour
 * products are not clamped, so callers apply Clamp01 where a range matters. Degenerate input has a
 * defined result: normalising a tiny vector gives zero, and inverting a flattened transform gives
 * the identity.
 */
#pragma once
// Small value types shared by the engine and everything above it: vectors, colours, rectangles.
// World space is y-up in units (100 px per unit); screen space is pixels with the origin at the
// bottom-left corner, y up, like the viewport (0,0)-(1,1).
#include <algorithm>
#include <cmath>
#include <compare>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// An absolute threshold, not scaled to the size of the values compared with it.
inline constexpr float kEpsilon = 1e-5f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of the components, so results of different calculations may differ by
  // rounding. Approximately is the tolerant test for single floats.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing distances; compare it with the squared radius. For
  // (3, 4) this is 25, while Length is 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // The result is not always of length 1: a vector no longer than kEpsilon gives zero instead of a
  // division by almost nothing.
  Vec2 Normalized() const {
    float l = Length();
    return l > kEpsilon ? *this / l : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  // t may lie outside 0..1 and then extrapolates: from 0 to 10, a t of 1.5 gives 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0. The way back
  // drops z and has to be written out as XY().
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Normalized() const {
    float l = Length();
    return l > kEpsilon ? *this / l : Vec3{};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec2Int {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

// Colour with float channels in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // A tint, channel by channel: white leaves the other colour as it is, and the alphas multiply
  // too, so two half-transparent colours give 0.25.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // 0xRRGGBB or 0xRRGGBBAA when hasAlpha.
  static constexpr Color Hex(unsigned v, bool hasAlpha = false) {
    // Brings both forms to RRGGBBAA with full alpha added: 0xFF8000 becomes 0xFF8000FF. The shifts
    // below then serve both.
    if (!hasAlpha) v = (v << 8) | 0xFFu;
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Transparent black: blending from it to a colour also darkens the colour on the way. To fade
  // only the opacity, start from the colour's own WithAlpha(0).
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + w, y + h}; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr Vec2 Size() const { return {w, h}; }
  // All four edges count as inside, so a point on the edge shared by two rectangles is in both. A
  // negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // The corners are not sorted: mn has to be the lower left one, or the size comes out negative.
  static constexpr Rect FromMinMax(Vec2 mn, Vec2 mx) { return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y}; }
};

// 2D affine transform: world = M * local. Columns (a, b) and (c, d) are the images of the x and y axes.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets, which do not depend on where the
  // origin is.
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right operand acts first: (A * B).Apply(p) matches A.Apply(B.Apply(p)), so a parent's
  // transform goes on the left.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // False for a transform that squashes the plane (a zero scale): it has no inverse.
  bool IsInvertible() const { return std::fabs(a * d - b * c) >= 1e-12f; }
  // The identity when not invertible.
  Affine2 Inverse() const {
    float det = a * d - b * c;
    if (!IsInvertible()) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone in local space, after the inverse matrix. A scale of 2 with tx = 6
    // inverts to a = 0.5 and tx = -3, which takes world x 6 back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Scales first, then turns counter-clockwise, then moves. With 90 degrees and scale 2, the point
  // (1, 0) lands at (0, 2) plus t.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
};

constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, so near 1000 a difference below about
  // 0.001 passes. The second term is a floor that keeps the test usable around zero.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace engine
