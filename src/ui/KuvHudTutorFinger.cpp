/*
 * Shows a gesture with a finger picture that glides along a curve, circles, pulses or plays
 * tapping frames. Each movement is a tween in a field of its own and begins with Reset, so one
 * replaces another, while a fade replaces only an earlier fade and can run over a movement. The
 * tweens advance only when Update passes them the frame time. Tap and DoubleTap also aim the
 * picture through PointAt, which picks the side the hand comes from by the camera's view.
 */
#include "ui/KuvHudTutorFinger.h"

#include "core/CameraExtensions.h"
#include "core/SpriteRendererExtensions.h"
#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv {

using Zelmo::TransformExt;

// Leaves position, alpha, sprite and visibility as they are; only the scale is put back, since a
// pulse may be dropped in mid-swing.
KuvHudTutorFinger& KuvHudTutorFinger::Reset() {
  _lerper.reset();
  _bezier.reset();
  _pulse.reset();
  _circular.reset();
  _tap.reset();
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
    // Cleared before the callback, or a new fade started there would be dropped.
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
  Show(true);
  // ControlT picks a point on the straight line and ControlPoint shifts it: from (0, 0) to (4, 0)
  // with 0.5 and (0, 2) the control is (2, 2).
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

KuvHudTutorFinger& KuvHudTutorFinger::PulseInfinitely(int count, float duration, float delay) {
  // Each round ends by starting the next through Pulse, whose Reset destroys the finished pulse
  // together with this lambda; the captured numbers have by then been passed on as copies.
  return Pulse(count, duration, delay, [this, count, duration, delay] { PulseInfinitely(count, duration, delay); });
}

KuvHudTutorFinger& KuvHudTutorFinger::Tap(engine::Vec2 aim) {
  Reset().SetAlpha(1);
  PointAt(aim);
  Zelmo::Assert::If(!sprTap.empty(), "KuvHudTutorFinger: give it the frames of the tapping finger (sprTap)");
  if (sprTap.empty()) return *this;
  Zelmo::Anim::AnimData tap;
  tap.id = "tap";
  tap.sprites = sprTap;
  tap.duration = Zelmo::RangeData(kFrameSeconds);
  tap.loop = -1;
  tap.pingPong = true;
  // The first frame at once, not the last one of an earlier hint.
  if (srFinger) srFinger->sprite = sprTap.front();
  _tap = std::make_unique<Zelmo::Anim::CAnimations>(std::vector<Zelmo::Anim::AnimData>{tap});
  _tap->CurSprite = [this](const std::shared_ptr<engine::Sprite>& sprite) {
    if (srFinger) srFinger->sprite = sprite;
  };
  _tap->Play("tap");
  return *this;
}

KuvHudTutorFinger& KuvHudTutorFinger::DoubleTap(engine::Vec2 aim) {
  if (srFinger && !sprTap.empty()) srFinger->sprite = sprTap.front();
  // The first presses at once, the later ones after a rest.
  Pulse(kPressSwings, kPressSeconds, 0, [this] { PulseInfinitely(kPressSwings, kPressSeconds, kRestSeconds); });
  // Comes after Pulse, whose Reset brings the scale back to 1, so that PointAt measures the
  // picture's bounds at that scale.
  PointAt(aim);
  return *this;
}

void KuvHudTutorFinger::PointAt(engine::Vec2 aim) {
  Show(true);
  _aim = aim;
  // Read once, before Place first writes the local position; a later reading could take an already
  // mirrored offset.
  if (srFinger && !_spriteOffset) _spriteOffset = srFinger->Object().LocalPosition();
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  const bool toTheLeft = camera && camera->WorldToViewportPoint({aim, 0}).x > kFlipRightOf;
  Place(aim, toTheLeft, false);
  // The bounds are worth testing only after the first Place: when the picture's lower edge falls
  // below the view, it is placed again, flipped upwards.
  if (camera && srFinger && srFinger->Bounds().y < Zelmo::CameraExtensions::OrthoBounds(*camera).y)
    Place(aim, toTheLeft, true);
}

engine::Vec2 KuvHudTutorFinger::Tip() const { return Object().Position().XY(); }

void KuvHudTutorFinger::Place(engine::Vec2 aim, bool toTheLeft, bool above) {
  // Starts from the saved offset, so a second call does not mirror twice. The offset is mirrored
  // with the picture to keep the fingertip at the origin: (1, -2) becomes (-1, -2) to the left and
  // (1, 2) above.
  engine::Vec3 offset = _spriteOffset.value_or(engine::Vec3{});
  if (srFinger) {
    srFinger->flipX = toTheLeft;
    srFinger->flipY = above;
    if (above) offset.y = -offset.y;
    if (toTheLeft) offset.x = -offset.x;
    srFinger->Object().SetLocalPosition(offset);
  }
  // Back from the aim along the line from the tip to the picture's centre, towards the hand.
  engine::Vec2 towardsHand = offset.XY();
  // With an offset of (3, -4) and a standOff of 0.5 the length is 5 and the finger stands (0.3,
  // -0.4) from the aim. A zero offset skips the division and puts the finger on the aim itself.
  if (const float length = towardsHand.Length(); length > 0) towardsHand = towardsHand * (standOff / length);
  SetPos(aim + towardsHand);
}

void KuvHudTutorFinger::Update(float dt) {
  // Each tween is tested just before it runs, since an earlier callback may drop or start one: a
  // pulse begun as the curve ends gets its first dt in this same call.
  if (_tap) _tap->Update(dt);
  if (_bezier) _bezier->Update(dt);
  if (_pulse) _pulse->Update(dt);
  if (_circular) _circular->Update(dt);
  // Last, so its alpha wins over the one a fading curve set in the same frame.
  if (_lerper) _lerper->Run(dt);
}

}  // namespace Kuv
