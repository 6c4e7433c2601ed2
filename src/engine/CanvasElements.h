#pragma once
// The one walk of the UI that drawing and ray casts share, so they agree on what is on top: root
// canvases by sortingOrder (ties in hierarchy order), inside each the active objects depth-first
// (a parent below its children, earlier siblings below later ones).
#include <vector>

#include "engine/Math.h"

namespace engine {

class World;
class Graphic;

struct CanvasElement {
  Graphic* graphic = nullptr;
  Affine2 toScreen;            // the graphic's local space to screen pixels
  Color multiply;              // canvas group alpha and button tint
  bool takesRaycasts = false;  // raycastTarget, and no canvas group above blocks casts
};

// Every live graphic under an active root canvas, bottom first. The list is the world's own
// (World::GetDrawCache), reused by the next call.
const std::vector<CanvasElement>& CollectCanvasElements(World& world);

}  // namespace engine
