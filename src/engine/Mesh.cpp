/*
 * Builds shapes by appending to one vertex list and one index list, so many shapes can share a
 * mesh; new indices are offset by the number of vertices already there. Fills are cut in the
 * rectangle's local space, with the texture cut by the same fraction, and only then mapped to the
 * screen, so rotation does not disturb the cut. For a radial fill, RimStopsOf chooses the angles,
 * RimPoint turns them into edge points and AddVertex stores them.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Where a ray from the rectangle's centre at `degrees` leaves the rectangle.
Vec2 RimPoint(Rect rect, float degrees) {
  float r = degrees * kDeg2Rad;
  Vec2 dir{std::cos(r), std::sin(r)};
  float halfW = rect.w * 0.5f, halfH = rect.h * 0.5f;
  // The ray leaves through the side it reaches first, hence the minimum. When it runs almost
  // parallel to a side, halfW + halfH replaces a division by nearly zero and is too long to win.
  // In a 4 by 2 rectangle at 0 degrees the candidates are 2 and 3, so t is 2.
  float t = std::min(std::fabs(dir.x) > kEpsilon ? halfW / std::fabs(dir.x) : halfW + halfH,
                     std::fabs(dir.y) > kEpsilon ? halfH / std::fabs(dir.y) : halfW + halfH);
  return rect.Center() + dir * t;
}

// The sweep positions (0..sweep degrees past the start) where the fan needs a rim vertex, in
// order: both ends and every corner the rim meets between them; between corners the rim is a
// straight edge. A fixed array: patience rings and timers fill every frame.
struct RimStops {
  // Room for the two ends and four corners.
  std::array<float, 6> at{};
  int count = 0;
};

RimStops RimStopsOf(Rect rect, RadialFill fill, float sweep) {
  float corner = std::atan2(rect.h, rect.w) * kRad2Deg;
  float sign = fill.clockwise ? -1.0f : 1.0f;
  RimStops stops;
  stops.at[stops.count++] = 0;
  for (float angle : {corner, 180 - corner, 180 + corner, 360 - corner}) {
    // Converts the corner's angle to the distance swept from the start. Clockwise from 90 in a
    // square, the corner at 45 gives 45, and the one at 135 gives -45, which wraps to 315.
    float s = std::fmod(sign * (angle - fill.startAngle), 360.0f);
    if (s < 0) s += 360;
    // A corner that coincides with an end is left out, as it would only add a triangle without
    // area.
    if (!(s > kEpsilon && s < sweep - kEpsilon)) continue;
    int i = stops.count++;  // kept in order as it grows: at most four corners
    // Insertion sort that stops at slot 1, because slot 0 holds the start of the sweep.
    for (; i > 1 && stops.at[i - 1] > s; --i) stops.at[i] = stops.at[i - 1];
    stops.at[i] = s;
  }
  stops.at[stops.count++] = sweep;
  return stops;
}

}  // namespace

void Mesh::Append(const Mesh& other) {
  // Taken before the insert: the other mesh counts its vertices from zero.
  int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (int i : other.indices) indices.push_back(base + i);
}

void Mesh::AddQuad(const std::array<Vec2, 4>& corners, UVRect uv, Color color) {
  int base = static_cast<int>(vertices.size());
  vertices.push_back({corners[0], color, {uv.u0, uv.v0}});
  vertices.push_back({corners[1], color, {uv.u1, uv.v0}});
  vertices.push_back({corners[2], color, {uv.u1, uv.v1}});
  vertices.push_back({corners[3], color, {uv.u0, uv.v1}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Mesh::AddQuad(Rect local, const Affine2& toScreen, UVRect uv, Color color) {
  AddQuad({toScreen.Apply(local.Min()), toScreen.Apply({local.x + local.w, local.y}), toScreen.Apply(local.Max()),
           toScreen.Apply({local.x, local.y + local.h})},
          uv, color);
}

Rect LinearFillRect(Rect r, FillOrigin origin, float amount) {
  float a = Clamp01(amount);
  switch (origin) {
    case FillOrigin::Left:
      return {r.x, r.y, r.w * a, r.h};
    case FillOrigin::Right:
      // The left edge moves in by the part cut off: with width 10 and amount 0.3 it starts 7
      // further right and is 3 wide.
      return {r.x + r.w * (1 - a), r.y, r.w * a, r.h};
    case FillOrigin::Bottom:
      return {r.x, r.y, r.w, r.h * a};
    case FillOrigin::Top:
      return {r.x, r.y + r.h * (1 - a), r.w, r.h * a};
  }
  return r;
}

// Has to cut the same side and fraction as LinearFillRect, or the picture would stretch. Flipped
// coordinates work too, since the interpolation runs from the first to the second whichever is
// larger.
UVRect LinearFillUV(UVRect uv, FillOrigin origin, float amount) {
  float a = Clamp01(amount);
  switch (origin) {
    case FillOrigin::Left:
      return {uv.u0, uv.v0, Lerp(uv.u0, uv.u1, a), uv.v1};
    case FillOrigin::Right:
      return {Lerp(uv.u0, uv.u1, 1 - a), uv.v0, uv.u1, uv.v1};
    case FillOrigin::Bottom:
      return {uv.u0, uv.v0, uv.u1, Lerp(uv.v0, uv.v1, a)};
    case FillOrigin::Top:
      return {uv.u0, Lerp(uv.v0, uv.v1, 1 - a), uv.u1, uv.v1};
  }
  return uv;
}

void Mesh::AddLinearFill(Rect local, const Affine2& toScreen, UVRect uv, Color color, FillOrigin origin, float amount) {
  if (amount <= 0) return;
  AddQuad(LinearFillRect(local, origin, amount), toScreen, LinearFillUV(uv, origin, amount), color);
}

// Divides by the rectangle's size, so width and height must not be zero; AddRadialFill returns
// early for such rectangles.
int Mesh::AddVertex(Vec2 local, Rect rect, const Affine2& toScreen, UVRect uv, Color color) {
  Vec2 normalised{(local.x - rect.x) / rect.w, (local.y - rect.y) / rect.h};
  vertices.push_back({toScreen.Apply(local), color, uv.At(normalised)});
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddRadialFill(Rect local, const Affine2& toScreen, UVRect uv, Color color, RadialFill fill) {
  float sweep = std::min(fill.degrees, 360.0f);
  if (sweep <= 0 || local.w <= 0 || local.h <= 0) return;
  float sign = fill.clockwise ? -1.0f : 1.0f;
  const RimStops rim = RimStopsOf(local, fill, sweep);

  int centre = AddVertex(local.Center(), local, toScreen, uv, color);
  int previous = -1;
  // The first rim vertex only opens the fan; each later one closes a triangle with its
  // predecessor. A quarter clockwise from the top of a square has stops 0, 45 and 90, hence two
  // triangles.
  for (int i = 0; i < rim.count; ++i) {
    int v = AddVertex(RimPoint(local, fill.startAngle + sign * rim.at[i]), local, toScreen, uv, color);
    if (previous >= 0) indices.insert(indices.end(), {centre, previous, v});
    previous = v;
  }
}

}  // namespace engine
