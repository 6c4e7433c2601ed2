#pragma once
// Triangles ready for a RenderBackend: vertices in screen pixels plus indices. Sprites, images and
// text build their geometry here as quads, linearly filled quads or radial fans over a rectangle,
// so every drawer cuts fills the same way.
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderBackend.h"

namespace engine {

// Texture coordinates at two opposite corners of a rectangle: (u0, v0) at its bottom-left,
// (u1, v1) at its top-right. The whole bitmap the right way up is Full(); swapping u0/u1 or
// v0/v1 flips the picture.
struct UVRect {
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
  constexpr bool operator==(const UVRect&) const = default;
  static constexpr UVRect Full() { return {0, 1, 1, 0}; }
  // The coordinates at a point given normalised inside the rectangle ((0,0) bottom-left).
  constexpr Vec2 At(Vec2 normalised) const { return {Lerp(u0, u1, normalised.x), Lerp(v0, v1, normalised.y)}; }
  constexpr UVRect FlippedX() const { return {u1, v0, u0, v1}; }
  constexpr UVRect FlippedY() const { return {u0, v1, u1, v0}; }
};

// Which side a linear fill grows from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A radial fill: `degrees` of arc (360 full) around the rectangle's centre, starting at
// `startAngle` (degrees counter-clockwise from +x; 90 is straight up) and sweeping clockwise or not.
struct RadialFill {
  float degrees = 360;
  float startAngle = 90;
  bool clockwise = true;
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  bool Empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Appends another mesh's triangles.
  void Append(const Mesh& other);

  // A quad from its corners in screen pixels: bottom-left, bottom-right, top-right, top-left of
  // the picture (any affine image of a rectangle).
  void AddQuad(const std::array<Vec2, 4>& corners, UVRect uv, Color color);
  // A local rectangle mapped to the screen by toScreen.
  void AddQuad(Rect local, const Affine2& toScreen, UVRect uv, Color color);
  // The part `amount` (0..1) of the rectangle measured from `origin`, with the texture cut to
  // match (the picture is cropped, not squeezed). Nothing is added for amount <= 0.
  void AddLinearFill(Rect local, const Affine2& toScreen, UVRect uv, Color color, FillOrigin origin, float amount);
  // The arc of the rectangle as a triangle fan from its centre; the fan's rim runs along the
  // rectangle's edges, so 360 degrees covers the whole rectangle. Nothing is added for degrees <= 0.
  void AddRadialFill(Rect local, const Affine2& toScreen, UVRect uv, Color color, RadialFill fill);

 private:
  int AddVertex(Vec2 local, Rect rect, const Affine2& toScreen, UVRect uv, Color color);
};

// The part of a rectangle that a linear fill keeps (amount clamped to 0..1), and that part's
// texture coordinates.
Rect LinearFillRect(Rect local, FillOrigin origin, float amount);
UVRect LinearFillUV(UVRect uv, FillOrigin origin, float amount);

}  // namespace engine
