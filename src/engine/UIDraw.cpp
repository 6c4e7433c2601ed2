/*
 * Draws the canvas elements and finds the one under a screen point. Both functions walk the list
 * from CollectCanvasElements, drawing forwards and hit-testing backwards, so the element drawn
 * last is hit first.
 */
#include "engine/UIDraw.h"

#include "engine/CanvasElements.h"
#include "engine/DrawBatch.h"
#include "engine/DrawCache.h"
#include "engine/Graphic.h"
#include "engine/Raycast.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "engine/WorldDraw.h"

namespace engine {

void DrawCanvases(World& world, RenderBackend& backend) {
  Affine2 toOutput = ScreenToOutput(world, backend);
  DrawBatch batch(backend, world.GetDrawCache().batch);
  // Each graphic stays one draw call of its own: backends and tests see one call per element.
  for (const CanvasElement& e : CollectCanvasElements(world)) {
    // The element's own transform applies first, then the one from screen to output.
    e.graphic->Draw(batch, toOutput * e.toScreen, e.multiply);
    batch.Flush();
  }
}

SceneObject* RaycastUI(World& world, Vec2 screenPosition) {
  const std::vector<CanvasElement>& elements = CollectCanvasElements(world);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    SceneObject& object = it->graphic->Object();
    // Elements that take no raycasts let the point through to those beneath.
    if (it->takesRaycasts && RectTransform::ContainsScreenPoint(object, screenPosition)) return &object;
  }
  return nullptr;
}

}  // namespace engine
