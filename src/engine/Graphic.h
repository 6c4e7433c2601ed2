#pragma once
// Base of the UI components that draw (Image, Text). A graphic fills its object's rectangle
// (RectTransform) and, with raycastTarget, takes pointer events there. The UI pass calls Draw in
// hierarchy order with a batch to append to, the object's local-to-screen matrix and a colour to
// multiply in (canvas group alpha, button tint).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class DrawBatch;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The object's rectangle in its local space.
  Rect GetRect() const;
  virtual void Draw(DrawBatch& batch, const Affine2& toScreen, Color multiply) = 0;
};

}  // namespace engine
