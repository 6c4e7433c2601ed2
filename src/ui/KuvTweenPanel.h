#pragma once
// Slides a panel up into place along a curve while its canvas group fades in, and back down
// while it fades out (0.3 s each way). A plain object inside its owner, which calls Update(dt)
// every frame; the owner must not sit inside the group it hides.
#include <memory>

#include "tween/Interpolations.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Kuv {

class KuvTweenPanel {
 public:
  static constexpr float kDuration = 0.3f;
  static constexpr float kHiddenY = -300;

  // Both outlive the panel. The group starts as it is; the panel counts as hidden.
  KuvTweenPanel(engine::CanvasGroup& viewGroup, engine::RectTransform& panelContent)
      : _viewGroup(&viewGroup), _panelContent(&panelContent) {}

  // Slides in (true) or out (false); ignored while animating or when already so.
  void Show(bool flag);
  void Update(float dt);

  bool IsAnimating() const { return _twShow != nullptr; }
  bool IsShowing() const { return _isShowing; }

 private:
  void Apply(bool in, float t);
  void Finish(bool in);

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _twShow;  // none when at rest
  engine::CanvasGroup* _viewGroup;
  engine::RectTransform* _panelContent;
  bool _isShowing = false;
};

}  // namespace Kuv
