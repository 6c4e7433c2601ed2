#pragma once
// Settings shared by a UI subtree: alpha multiplies the drawing of every descendant, interactable
// false switches off every button below, blocksRaycasts false lets ray casts pass through the whole
// subtree (nothing in it takes pointer events). Groups combine down the hierarchy (alphas multiply,
// flags must all allow) up to a group that ignores its parents.
#include "engine/Component.h"

namespace engine {

class SceneObject;

struct CanvasGroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The state below this group, given the state inherited from above.
  CanvasGroupState Apply(CanvasGroupState above) const;
  // The combined state at an object from the enabled groups on it and its ancestors.
  static CanvasGroupState StateAt(const SceneObject& object);
  // StateAt after the groups of one more object (a child being walked into).
  static CanvasGroupState ApplyGroupsOf(const SceneObject& object, CanvasGroupState above);
};

}  // namespace engine
