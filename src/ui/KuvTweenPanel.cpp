/*
 * Drives the panel by one tween from 0 to 1, whose value Apply turns into position and alpha for
 * either direction; Finish then settles the state and frees the tween, which lets Show accept the
 * next request.
 */
#include "ui/KuvTweenPanel.h"

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "tween/ZBezierCurve.h"

namespace Kuv {

using engine::Vec2;

void KuvTweenPanel::Show(bool flag) {
  if (IsAnimating() || flag == _isShowing) return;
  // Placed at the start of the slide before activation, so the group does not appear at an old
  // spot or alpha.
  Apply(flag, 0);
  if (flag) _viewGroup->Object().SetActive(true);
  _twShow = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kDuration);
  _twShow->OnLerp = [this, flag](float t) { Apply(flag, t); };
  _twShow->OnDone = [this, flag] { Finish(flag); };
}

void KuvTweenPanel::Update(float dt) {
  if (_twShow) _twShow->Run(dt);
}

// In: from below to the rest place, bowing right; out: the way back, bowing left.
void KuvTweenPanel::Apply(bool in, float t) {
  t = engine::Clamp01(t);
  Vec2 start = in ? Vec2{0, kHiddenY} : Vec2{0, 0};
  Vec2 end = in ? Vec2{0, 0} : Vec2{0, kHiddenY};
  // Sliding in: midpoint (0, -150) + (50, 100) = (50, -50), so at t = 0.5 the panel is at (25,
  // -100) with alpha 0.5.
  Vec2 control = (start + end) / 2.0f + Vec2{in ? 50.0f : -50.0f, 100};
  float alphaFrom = in ? 0.0f : 1.0f;
  _viewGroup->alpha = alphaFrom + ((in ? 1.0f : 0.0f) - alphaFrom) * t;
  Vec2 p = Zelmo::Tween::ZBezierCurve::Quadratic(start, control, end, t);
  engine::SceneObject& panel = _panelContent->Object();
  panel.SetLocalPosition({p, panel.LocalPosition().z});
}

void KuvTweenPanel::Finish(bool in) {
  _viewGroup->Object().SetActive(in);
  _isShowing = in;
  _twShow.reset();
}

}  // namespace Kuv
