#pragma once
// What drawing keeps from one frame to the next, owned by the world: the world pass's draw order
// (sorted again only when something that decides it changed), the canvas walk's lists and the
// batch's geometry buffer, so that a steady frame allocates nothing; and the main camera, found
// again only when the tree changed.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/CanvasElements.h"
#include "engine/DrawOrder.h"
#include "engine/Mesh.h"

namespace engine {

class Camera;
class Canvas;

struct DrawCache {
  DrawOrder order;
  std::vector<CanvasElement> canvasElements;
  std::vector<Canvas*> canvases;
  Mesh batch;
  Camera* mainCamera = nullptr;
  std::uint64_t mainCameraVersion = std::numeric_limits<std::uint64_t>::max();  // never a tree's
};

}  // namespace engine
