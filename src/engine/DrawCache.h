#pragma once
// What drawing keeps from one frame to the next, owned by the world: the world pass's draw order
// (sorted again only when something that decides it changed), the canvas walk's lists and the
// batch's geometry buffer, so that a steady frame allocates nothing.
#include <vector>

#include "engine/CanvasElements.h"
#include "engine/DrawOrder.h"
#include "engine/Mesh.h"

namespace engine {

class Canvas;

struct DrawCache {
  DrawOrder order;
  std::vector<CanvasElement> canvasElements;
  std::vector<Canvas*> canvases;
  Mesh batch;
};

}  // namespace engine
