/*
 * Runs the hint finger's motions: each start method builds a tween whose callbacks write position,
 * scale or alpha, and Update advances the tweens that exist. A move, circle or pulse begins with
 * Reset, so at most one of them is held, while a fade leaves them running and can overlap them. A
 * tween that is replaced or reset goes without its OnDone, so a caller waiting for that callback
 * hears nothing.
 */
#include "ui/KuvHudTutorFinger.h"

#include "core/SpriteRendererExtensions.h"
#include "core/TransformExt.h"
#include "engine/SceneObject.h"

namespace Kuv {

using Zelmo::TransformExt;

// Position, alpha and active state stay as they are; scale goes back to 1 because a pulse cut off
// mid-swing would leave the finger enlarged.
KuvHudTutorFinger& KuvHudTutorFinger::Reset() {
  _lerper.reset();
  _bezier.reset();
  _pulse.reset();
  _circular.reset();
  SetScale(1);
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::Show(bool shown) {
  Object().SetActive(shown);
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::ResetAndHide() { return Reset().Show(false); }

KuvHudTutorFinger& KuvHudTutorFinger::SetAlpha(float alpha) {
  if (srFinger) Zelmo::SpriteRendererExtensions::SetAlpha(*srFinger, alpha);
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::SetPos(engine::Vec2 worldPos) {
  TransformExt::SetWorldPos(*this, worldPos);
  return *this;
}

void KuvHudTutorFinger::SetScale(float scale) { TransformExt::SetScale(*this, scale); }

KuvHudTutorFinger& KuvHudTutorFinger::Fade(float from, float to, const Zelmo::Tween::Timing& timing,
                                           std::function<void()> onDone) {
  SetAlpha(from);
  _lerper =
      std::make_unique<Zelmo::Tween::InterpolationFloat>(std::make_shared<Zelmo::Tween::Timing>(timing), from, to);
  _lerper->OnLerp = [this](float alpha) { SetAlpha(alpha); };
  _lerper->OnDone = [this, onDone = std::move(onDone)] {
    auto done = onDone;  // the lambda goes with the tween
    // Cleared before done runs, or a fade started by done would be dropped here.
    _lerper.reset();
    if (done) done();
  };
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::FadeIn(const Zelmo::Tween::Timing& timing, std::function<void()> onDone) {
  return Fade(0, 1, timing, std::move(onDone));
}

KuvHudTutorFinger& KuvHudTutorFinger::FadeOut(const Zelmo::Tween::Timing& timing, std::function<void()> onDone) {
  return Fade(1, 0, timing, std::move(onDone));
}

KuvHudTutorFinger& KuvHudTutorFinger::Move(engine::Vec2 from, engine::Vec2 to, MoveData data) {
  Reset();
  SetPos(from);
  // Active at once, even with a delay, as Update must be ticked for the curve to start; alpha
  // keeps its last value until OnStart sets it to 1.
  Show(true);
  // With the defaults, from (0, 0) to (10, 0) gives (1, 0) + (0, 2) = (1, 2), so the path rises
  // early and then runs down to the end.
  engine::Vec2 control = engine::Vec2::Lerp(from, to, data.ControlT) + data.ControlPoint;
  _bezier = std::make_unique<Zelmo::Tween::ZBezierCurve>(from, to, control, data.Duration, data.Delay);
  _bezier->OnStart = [this] { Show(true).SetAlpha(1); };
  _bezier->Time = [this, fade = data.IsFadeOut, progress = data.OnProgress](float t) {
    if (fade) SetAlpha(1 - t);
    if (progress) progress(t);
  };
  _bezier->Cur = [this](engine::Vec2 p) { SetPos(p); };
  _bezier->OnDone = [this, fade = data.IsFadeOut, onDone = data.OnDone] {
    auto done = onDone;  // the lambda goes with the curve
    _bezier.reset();
    // Hidden before the callback, so that a move it starts shows and runs.
    if (fade) Show(false);
    if (done) done();
  };
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::Move(engine::Vec2 from, engine::Vec2 to) { return Move(from, to, MoveData()); }

KuvHudTutorFinger& KuvHudTutorFinger::Move(const engine::SceneObject& from, const engine::SceneObject& to) {
  return Move(from.Position().XY(), to.Position().XY());
}

KuvHudTutorFinger& KuvHudTutorFinger::Move(engine::Vec2 to, MoveData data) {
  return Move(Object().Position().XY(), to, std::move(data));
}

KuvHudTutorFinger& KuvHudTutorFinger::Move(engine::Vec2 to) { return Move(to, MoveData()); }

KuvHudTutorFinger& KuvHudTutorFinger::Circular(engine::Vec2 initPos, float radius, float speed) {
  Reset().SetAlpha(1).Show(true);
  _circular = std::make_unique<Zelmo::Tween::ZTweenCircular>(initPos, radius, speed);
  _circular->OnLerp = [this](engine::Vec2 p) { SetPos(p); };
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::Pulse(int count, float duration, float delay, std::function<void()> onDone) {
  Reset().SetAlpha(1).Show(true);
  _pulse = std::make_unique<Zelmo::Tween::ZPingPong>(1.0f, kPulseScale, duration, delay, count);
  _pulse->Current = [this](float scale) { SetScale(scale); };
  _pulse->OnDone = std::move(onDone);
  return *this;
}

// Each round passes through Pulse and so through Reset: the delay is waited again, and a fade
// started meanwhile is dropped.
KuvHudTutorFinger& KuvHudTutorFinger::PulseInfinitely(int count, float duration, float delay) {
  return Pulse(count, duration, delay, [this, count, duration, delay] { PulseInfinitely(count, duration, delay); });
}

// The fade runs last, so its alpha wins over the one a fading move sets in the same tick. A pulse
// or circle started from the move's OnDone is found by the checks below and gets this same dt.
void KuvHudTutorFinger::Update(float dt) {
  if (_bezier) _bezier->Update(dt);
  if (_pulse) _pulse->Update(dt);
  if (_circular) _circular->Update(dt);
  if (_lerper) _lerper->Run(dt);
}

}  // namespace Kuv
