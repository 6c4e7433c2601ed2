/*
 * Folds canvas groups from the top of the hierarchy down into one alpha and two flags.
 */
#include "engine/CanvasGroup.h"

#include "engine/SceneObject.h"

namespace engine {

CanvasGroupState CanvasGroup::Apply(CanvasGroupState above) const {
  // Back to the defaults, dropping what was inherited: under a parent at alpha 0.5, a group at 0.8
  // yields 0.8, not 0.4.
  if (ignoreParentGroups) above = {};
  return {above.alpha * Clamp01(alpha), above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

CanvasGroupState CanvasGroup::ApplyGroupsOf(const SceneObject& object, CanvasGroupState above) {
  object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
    if (group.Enabled()) above = group.Apply(above);
  });
  return above;
}

CanvasGroupState CanvasGroup::StateAt(const SceneObject& object) {
  CanvasGroupState above = object.Parent() ? StateAt(*object.Parent()) : CanvasGroupState{};
  return ApplyGroupsOf(object, above);
}

}  // namespace engine
