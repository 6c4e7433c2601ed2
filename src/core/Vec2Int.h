/*
 * Stores floats and floors them on every read, so equality, hashing and text all work on whole
 * numbers.
 */
#pragma once
// An integer view of a 2D vector: X and Y are the floors of the stored components.
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace Zelmo {

class Vec2Int {
 public:
  Vec2Int(int x, int y) : _v(static_cast<float>(x), static_cast<float>(y)) {}
  explicit Vec2Int(engine::Vec2 v) : _v(v) {}
  static Vec2Int Create(engine::Vec3 v) { return Vec2Int(v.XY()); }

  // Flooring rather than a plain cast keeps negatives going down: -1.5 gives -2, not -1.
  int X() const { return static_cast<int>(std::floor(_v.x)); }
  int Y() const { return static_cast<int>(std::floor(_v.y)); }
  // Integer halves, truncated towards zero.
  int XHalf() const { return X() / 2; }
  int YHalf() const { return Y() / 2; }
  int Xy() const { return X() * Y(); }
  int Sum() const { return X() + Y(); }
  Vec2Int Half() const { return Vec2Int(XHalf(), YHalf()); }
  engine::Vec2 ToVec2() const { return {static_cast<float>(X()), static_cast<float>(Y())}; }

  // "X,Y", e.g. 3,4.
  std::string ToString() const { return std::to_string(X()) + "," + std::to_string(Y()); }
  // X is shifted up by 16 bits, so (1, 2) gives 65538; values whose floors match hash alike, as
  // Equals requires.
  int GetHashCode() const { return static_cast<int>((static_cast<unsigned>(X()) << 16) | static_cast<unsigned>(Y())); }
  // (1.2, 0.5) and (1.9, 0) are equal, both reading as (1, 0).
  bool Equals(const Vec2Int& other) const { return X() == other.X() && Y() == other.Y(); }
  bool operator==(const Vec2Int& other) const { return Equals(other); }

 private:
  engine::Vec2 _v;
};

}  // namespace Zelmo

template <>
struct std::hash<Zelmo::Vec2Int> {
  std::size_t operator()(const Zelmo::Vec2Int& v) const { return static_cast<std::size_t>(v.GetHashCode()); }
};
