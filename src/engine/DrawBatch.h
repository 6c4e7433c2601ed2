#pragma once
// Gathers consecutive geometry that uses the same bitmap into one RenderBackend::DrawTriangles
// call. Ask for the mesh of a bitmap, append to it; a different bitmap sends what was gathered.
// The geometry goes into a buffer the caller keeps, so its capacity serves the next frame.
#include "engine/Mesh.h"
#include "engine/RenderBackend.h"

namespace engine {

class DrawBatch {
 public:
  // buffer is emptied and must outlive the batch.
  DrawBatch(RenderBackend& backend, Mesh& buffer) : _backend(backend), _mesh(buffer) { _mesh.Clear(); }
  DrawBatch(const DrawBatch&) = delete;
  DrawBatch& operator=(const DrawBatch&) = delete;
  ~DrawBatch() { Flush(); }

  // The mesh to append to for geometry textured by bitmap (nullptr: untextured).
  Mesh& MeshFor(const Bitmap* bitmap);
  // Sends what was gathered.
  void Flush();
  int DrawCalls() const { return _drawCalls; }
  RenderBackend& Backend() { return _backend; }

 private:
  RenderBackend& _backend;
  const Bitmap* _bitmap = nullptr;
  Mesh& _mesh;
  int _drawCalls = 0;
};

}  // namespace engine
