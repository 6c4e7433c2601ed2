#pragma once
// A RenderBackend that keeps what it is asked to draw, for tests: each DrawTriangles call with
// its bitmap and geometry. It rasterises nothing, so ReadPixels reports false.
#include <cstdint>
#include <vector>

#include "engine/RenderBackend.h"

namespace engine {

struct RecordedDraw {
  std::uint64_t bitmapId = 0;  // 0: untextured
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class RecordingBackend : public RenderBackend {
 public:
  explicit RecordingBackend(Vec2Int outputSize = {1280, 720}) : _size(outputSize) {}

  Vec2Int OutputSize() const override { return _size; }
  // Forgets the previous frame's draws.
  void BeginFrame(Color clear) override;
  void DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices, std::span<const int> indices) override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, Vec2Int& size) override;
  void EndFrame() override { ++_framesEnded; }
  void Release(const Bitmap& bitmap) override { released.push_back(bitmap.Id()); }

  std::vector<RecordedDraw> draws;
  std::vector<std::uint64_t> released;
  Color clearColor = Color::Clear();
  int FramesEnded() const { return _framesEnded; }

 private:
  Vec2Int _size;
  int _framesEnded = 0;
};

}  // namespace engine
