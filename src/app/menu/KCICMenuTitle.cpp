/*
 * Moves the title along a quadratic curve from above the screen to the place it was laid out at.
 * Init records that place, Animate builds the tween and Update runs it; the tween's existence also
 * marks a drop as under way.
 */
#include "app/menu/KCICMenuTitle.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "tween/ZBezierCurve.h"

namespace Kuv::Cook::IceCream {

void KCICMenuTitle::Init(engine::Camera* camera) {
  _cam = camera ? camera : engine::Camera::Main(GetWorld());
  const engine::Vec3 p = Object().Position();
  // Must be read while the title stands at its laid-out place, since each later drop ends here.
  _restPos = engine::Vec2{p.x, p.y};
}

void KCICMenuTitle::Animate(std::function<void()> onDone) {
  if (!_restPos) Init(_cam);
  const engine::Vec3 now = Object().Position();
  // A drop cut short starts again from where the title is, so it never jumps back to the top
  // and always lands on its own place.
  const engine::Vec2 start = _tw ? engine::Vec2{now.x, now.y} : StartAboveScreen();
  const engine::Vec2 target = *_restPos;
  // Dropping from y 10 to 0 puts the control point at 10 - 9 - 7 = -6, so the curve dips to about
  // -1.6 before it rises to 0.
  const engine::Vec2 control = start + (target - start) * 0.9f + kSink;
  // Set now because the tween begins with a delay.
  Place(start);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kDuration, kDelay);
  _tw->OnLerp = [this, start, control, target](float t) {
    Place(Zelmo::Tween::ZBezierCurve::Quadratic(start, control, target, t));
  };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    _tw.reset();
    if (onDone) onDone();
  };
}

engine::Vec2 KCICMenuTitle::StartAboveScreen() const {
  const engine::Vec3 top = _cam ? _cam->ViewportToWorldPoint({0.5f, 1, 0}) : engine::Vec3{};
  const float halfHeight = srBounds ? srBounds->Bounds().h / 2 : 0;
  return {top.x, top.y + halfHeight};
}

void KCICMenuTitle::Place(engine::Vec2 p) { Object().SetPosition({p.x, p.y, Object().Position().z}); }

void KCICMenuTitle::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
