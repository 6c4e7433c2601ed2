#include "engine/CanvasElements.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

void Collect(const SceneObject& object, const Affine2& toScreen, CanvasGroupState above,
             std::vector<CanvasElement>& out) {
  CanvasGroupState state = CanvasGroup::ApplyGroupsOf(object, above);
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->IsActiveAndEnabled()) continue;
    Color multiply = Button::TintFor(*graphic) * Color{1, 1, 1, state.alpha};
    out.push_back({graphic, toScreen, multiply, graphic->raycastTarget && state.blocksRaycasts});
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    Collect(child, toScreen * RectTransform::LayoutMatrixOf(child), state, out);
  }
}

std::vector<Canvas*> RootCanvasesInOrder(World& world) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindComponents<Canvas>())
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) canvases.push_back(c);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace

std::vector<CanvasElement> CollectCanvasElements(World& world) {
  std::vector<CanvasElement> out;
  for (Canvas* canvas : RootCanvasesInOrder(world)) {
    const SceneObject& root = canvas->Object();
    // Groups above a canvas (on the engine object, say) still apply to it.
    CanvasGroupState above = root.Parent() ? CanvasGroup::StateAt(*root.Parent()) : CanvasGroupState{};
    Collect(root, canvas->CanvasToScreen(), above, out);
  }
  return out;
}

}  // namespace engine
