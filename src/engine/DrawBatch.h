#pragma once
// Gathers consecutive geometry that uses the same bitmap into one RenderBackend::DrawTriangles
// call. Ask for the mesh of a bitmap, append to it; a different bitmap sends what was gathered.
#include "engine/Mesh.h"
#include "engine/RenderBackend.h"

namespace engine {

class DrawBatch {
 public:
  explicit DrawBatch(RenderBackend& backend) : _backend(backend) {}
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;
  ~DrawBatch() { Flush(); }

  // The mesh to append to for geometry textured by bitmap (nullptr: untextured).
  Mesh& MeshFor(const Bitmap* bitmap);
  // Sends what was gathered.
  void Flush();
  int DrawCalls() const { return _drawCalls; }

 private:
  RenderBackend& _backend;
  const Bitmap* _bitmap = nullptr;
  Mesh _mesh;
  int _drawCalls = 0;
};

}  // namespace engine
