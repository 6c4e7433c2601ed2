/*
 * Flips a finished layout left for right in place, by negating x and reflecting anchors; a second
 * run puts everything back.
 */
#include "scenes/GameMirror.h"

#include "engine/RectTransform.h"

namespace scenes {
namespace {

void MirrorX(engine::SceneObject& o) {
  engine::Vec3 p = o.LocalPosition();
  o.SetLocalPosition({-p.x, p.y, p.z});
}

// Each anchor becomes one minus the opposite one, so min stays below max: 0.2 to 0.5 turns into
// 0.5 to 0.8.
void MirrorRect(engine::RectTransform& rect) {
  // Kept because the next line overwrites it.
  const float minX = rect.anchorMin.x;
  rect.anchorMin.x = 1 - rect.anchorMax.x;
  rect.anchorMax.x = 1 - minX;
  rect.pivot.x = 1 - rect.pivot.x;
  engine::Vec2 at = rect.AnchoredPosition();
  rect.SetAnchoredPosition({-at.x, at.y});
}

}  // namespace

void MirrorGameLayout(engine::SceneObject& stand, engine::SceneObject& hudCanvas,
                      std::initializer_list<engine::SceneObject*> worldObjects) {
  for (std::size_t i = 0; i < stand.ChildCount(); ++i) MirrorX(*stand.Child(i));
  for (engine::SceneObject* o : worldObjects)
    if (o) MirrorX(*o);
  for (std::size_t i = 0; i < hudCanvas.ChildCount(); ++i)
    if (auto* rect = hudCanvas.Child(i)->GetComponent<engine::RectTransform>()) MirrorRect(*rect);
}

}  // namespace scenes
