/*
 * Turns runs of same-bitmap geometry into single backend draw calls.
 */
#include "engine/DrawBatch.h"

namespace engine {

Mesh& DrawBatch::MeshFor(const Bitmap* bitmap) {
  if (bitmap != _bitmap) {
    // Must precede the assignment: gathered triangles still need the old bitmap.
    Flush();
    _bitmap = bitmap;
  }
  return _mesh;
}

void DrawBatch::Flush() {
  if (!_mesh.Empty()) {
    _backend.DrawTriangles(_bitmap, _mesh.vertices, _mesh.indices);
    ++_drawCalls;
  }
  _mesh.Clear();
}

}  // namespace engine
