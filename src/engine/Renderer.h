#pragma once
// Base of the components the world pass draws (sprites, particle effects). Each has a sorting
// layer and an order inside it; the world pass draws by layer, then order, then hierarchy
// (later objects on top), with sorting groups sorting their subtree as one unit (DrawOrder.h).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SortingLayers.h"

namespace engine {

class DrawBatch;

class Renderer : public Component {
 public:
  SortingLayer sortingLayer;
  int sortingOrder = 0;

  int SortingLayerValue() const { return sortingLayer.Value(); }
  // Appends this renderer's triangles; worldToScreen maps world units to screen pixels.
  virtual void Draw(DrawBatch& batch, const Affine2& worldToScreen) const = 0;
  // The world-space box around what it draws (zero size at its position when it draws nothing).
  virtual Rect Bounds() const = 0;
};

}  // namespace engine
