/*
 * Copies each draw call into a list that lasts until the next BeginFrame, while the released ids
 * are kept across frames.
 */
#include "engine/RecordingBackend.h"

namespace engine {

void RecordingBackend::BeginFrame(Color clear) {
  clearColor = clear;
  draws.clear();
}

void RecordingBackend::DrawTriangles(const Bitmap* bitmap, std::span<const Vertex> vertices,
                                     std::span<const int> indices) {
  // The geometry is copied because the spans only view the caller's memory.
  draws.push_back({bitmap ? bitmap->Id() : 0, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
}

bool RecordingBackend::ReadPixels(std::vector<std::uint8_t>& rgba, Vec2Int& size) {
  rgba.clear();
  size = {};
  return false;
}

}  // namespace engine
