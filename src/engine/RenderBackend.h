#pragma once
// Where drawing goes. Everything the engine draws is textured triangles in screen pixels
// (origin bottom-left, y up); the backend flips to its own convention. The SDL backend draws with
// an SDL renderer; the recording backend keeps the calls for tests.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Math.h"

namespace engine {

struct Vertex {
  Vec2 position;  // screen pixels
  Color color;    // multiplied with the texture
  Vec2 uv;        // texture coordinates, (0,0) top-left of the bitmap
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual Vec2Int OutputSize() const = 0;
  // Starts a frame cleared to the colour.
  virtual void BeginFrame(Color clear) = 0;
  // Draws indexed triangles; bitmap nullptr draws them untextured in their vertex colours.
  virtual void DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // The frame drawn so far as RGBA rows top to bottom; false when the backend cannot read back.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, Vec2Int& size) = 0;
  // Shows the frame.
  virtual void EndFrame() = 0;
  // Forgets the upload of a bitmap that is going away.
  virtual void Release(const Bitmap& /*bitmap*/) {}
};

}  // namespace engine
