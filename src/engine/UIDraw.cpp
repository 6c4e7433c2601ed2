#include "engine/UIDraw.h"

#include "engine/CanvasElements.h"
#include "engine/Graphic.h"
#include "engine/Raycast.h"
#include "engine/RectTransform.h"
#include "engine/WorldDraw.h"

namespace engine {

void DrawCanvases(World& world, RenderBackend& backend) {
  Affine2 toOutput = ScreenToOutput(world, backend);
  for (const CanvasElement& e : CollectCanvasElements(world))
    e.graphic->Draw(backend, toOutput * e.toScreen, e.multiply);
}

SceneObject* RaycastUI(World& world, Vec2 screenPosition) {
  auto elements = CollectCanvasElements(world);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    SceneObject& object = it->graphic->Object();
    if (it->takesRaycasts && RectTransform::ContainsScreenPoint(object, screenPosition)) return &object;
  }
  return nullptr;
}

}  // namespace engine
