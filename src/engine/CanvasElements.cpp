/*
 * Flattens the active UI into one bottom-to-top list of graphics with their screen matrices,
 * colour multipliers and ray cast flags. The root canvases are found first, in sorting order, then
 * each tree is walked with its matrix and group state passed down. Both lists sit in the world's
 * draw cache and are cleared before refilling, so their storage is reused.
 */
#include "engine/CanvasElements.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawCache.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// toScreen already covers this object's own layout; a child's layout is multiplied in just before
// the recursive call.
void Collect(const SceneObject& object, const Affine2& toScreen, CanvasGroupState above,
             std::vector<CanvasElement>& out) {
  CanvasGroupState state = CanvasGroup::ApplyGroupsOf(object, above);
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled()) return;
    // Group alpha leaves red, green and blue alone: a group at 0.5 over a default disabled tint
    // gives alpha 0.25.
    Color multiply = Button::TintFor(graphic) * Color{1, 1, 1, state.alpha};
    out.push_back({&graphic, toScreen, multiply, graphic.raycastTarget && state.blocksRaycasts});
  });
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const SceneObject& child = *object.Child(i);
    // ActiveSelf is enough, since the ancestors were checked on the way down.
    if (!child.ActiveSelf() || child.IsDestroyed()) continue;
    Collect(child, toScreen * RectTransform::LayoutMatrixOf(child), state, out);
  }
}

void FindRootCanvasesInOrder(const World& world, std::vector<Canvas*>& canvases) {
  // Inserted after every canvas of the same order: ties keep hierarchy order, and unlike a stable
  // sort this needs no scratch memory.
  canvases.clear();
  auto byOrder = [](int order, const Canvas* c) { return order < c->sortingOrder; };
  world.VisitAll(false, [&](const SceneObject& o) {
    o.ForEachComponent<Canvas>([&](Canvas& c) {
      // Nested canvases are left out because Collect reaches them through their root; listing them
      // too would draw them twice.
      if (!c.IsActiveAndEnabled() || !c.IsRootCanvas()) return;
      canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), c.sortingOrder, byOrder), &c);
    });
    return true;
  });
}

}  // namespace

const std::vector<CanvasElement>& CollectCanvasElements(World& world) {
  DrawCache& cache = world.GetDrawCache();
  std::vector<CanvasElement>& out = cache.canvasElements;
  out.clear();
  FindRootCanvasesInOrder(world, cache.canvases);
  for (Canvas* canvas : cache.canvases) {
    const SceneObject& root = canvas->Object();
    // Groups above a canvas (on the engine object, say) still apply to it.
    CanvasGroupState above = root.Parent() ? CanvasGroup::StateAt(*root.Parent()) : CanvasGroupState{};
    Collect(root, canvas->CanvasToScreen(), above, out);
  }
  return out;
}

}  // namespace engine
