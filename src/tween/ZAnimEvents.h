#pragma once
// Start and end events for every clip of the animator on the same object: when this component
// wakes it adds to each clip an event at time 0 and one at the clip's length, each carrying the
// clip's name. Add it after the animator's states are in place (prefab builders: anywhere in the
// builder, since components wake once the whole template is built).
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
}

namespace Zelmo::Anim {

class ZAnimEvents : public engine::Component {
 public:
  std::function<void(const std::string&)> OnAnimStart;     // with the clip's name
  std::function<void(const std::string&)> OnAnimComplete;  // with the clip's name

  void Awake() override;

  engine::Animator* GetAnimator() const { return _animator; }

 protected:
  virtual void HandleAnimationStart(const std::string& name);
  virtual void HandleAnimationComplete(const std::string& name);

 private:
  engine::Animator* _animator = nullptr;
  // The clip events outlive nothing of this component: they check this token first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zelmo::Anim
