#include "engine/UIDraw.h"

#include <cmath>

#include "engine/CanvasElements.h"
#include "engine/Graphic.h"
#include "engine/Raycast.h"

namespace engine {
namespace {

bool Hits(const CanvasElement& e, Vec2 screenPosition) {
  const Affine2& m = e.toScreen;
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
  return e.graphic->GetRect().Contains(m.Inverse().Apply(screenPosition));
}

}  // namespace

void DrawCanvases(World& world, RenderBackend& backend) {
  for (const CanvasElement& e : CollectCanvasElements(world)) e.graphic->Draw(backend, e.toScreen, e.multiply);
}

SceneObject* RaycastUI(World& world, Vec2 screenPosition) {
  auto elements = CollectCanvasElements(world);
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->takesRaycasts && Hits(*it, screenPosition)) return &it->graphic->Object();
  return nullptr;
}

}  // namespace engine
