#pragma once
// The root of a UI tree drawn over the world in screen space. A canvas lays out its subtree in
// reference pixels (1920 x 1080 by default) and scales it to the screen, matching width and height
// by a weight, so the UI keeps its proportions on every screen. Canvases draw in order of
// sortingOrder (higher on top, ties in hierarchy order); a canvas on the engine object can sit above
// every scene's canvases. A Canvas below another Canvas is laid out as part of that one.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
 public:
  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1920, 1080};
  // 0 follows the width, 1 the height, between them a weighted mean in log space.
  float matchWidthOrHeight = 0.5f;
  // The scale under ConstantPixelSize.
  float constantScaleFactor = 1;

  // Screen pixels per reference pixel for the world's current screen size.
  float ScaleFactor() const;
  // The canvas area in reference pixels (the screen divided by the scale).
  Vec2 Size() const;
  // Reference pixels around the canvas centre to screen pixels.
  Affine2 CanvasToScreen() const;
  // True when no enabled Canvas sits on an ancestor: this canvas defines its own screen space.
  bool IsRootCanvas() const;

  // The scale a reference resolution gets on a screen.
  static float ScaleFor(Vec2Int screen, Vec2 reference, float matchWidthOrHeight);
  // The root canvas that lays out this object (itself included), or nullptr outside any canvas.
  static Canvas* RootOf(const SceneObject& object);
};

}  // namespace engine
