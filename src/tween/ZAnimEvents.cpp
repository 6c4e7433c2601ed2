/*
 * Routes the animator's clip events through two virtual handlers to OnAnimStart and
 * OnAnimComplete.
 */
#include "tween/ZAnimEvents.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Zelmo::Anim {

void ZAnimEvents::Awake() {
  _animator = Object().GetComponent<engine::Animator>();
  if (!_animator) {
    engine::LogWarning("ZAnimEvents on " + Object().Name() + " has no animator beside it");
    return;
  }
  // The animator keeps these lambdas and may outlive this component; once _alive is destroyed the
  // weak pointer expires and the raw this is not used.
  std::weak_ptr<bool> alive = _alive;
  for (const auto& clip : _animator->Clips()) {
    _animator->AddClipEvent(
        clip.name, 0.0f,
        [this, alive](const std::string& name) {
          if (!alive.expired()) HandleAnimationStart(name);
        },
        clip.name);
    _animator->AddClipEvent(
        clip.name, clip.length,
        [this, alive](const std::string& name) {
          if (!alive.expired()) HandleAnimationComplete(name);
        },
        clip.name);
  }
}

// An override that does not call this base version silences OnAnimStart.
void ZAnimEvents::HandleAnimationStart(const std::string& name) {
  if (OnAnimStart) OnAnimStart(name);
}

void ZAnimEvents::HandleAnimationComplete(const std::string& name) {
  if (OnAnimComplete) OnAnimComplete(name);
}

}  // namespace Zelmo::Anim
