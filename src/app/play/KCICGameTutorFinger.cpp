/*
 * Places the pointing finger and runs its two gestures. Tap and DoubleTap both aim through MoveTo,
 * which shows the object and settles the mirroring, then either play frames or pulse the scale;
 * each ends the other's animation first. Update steps whichever of them exist. Init has to come
 * before any aiming, because Place works from the offset it records.
 */
#include "app/play/KCICGameTutorFinger.h"

#include "core/Assert.h"
#include "core/CameraExtensions.h"
#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

void KCICGameTutorFinger::Init() {
  // Place later overwrites this local position, so the layout's offset must be read before the
  // first aim.
  if (srFinger) _spriteOffset = srFinger->Object().LocalPosition();
  Hide();
}

KCICGameTutorFinger& KCICGameTutorFinger::Show() {
  Object().SetActive(true);
  return *this;
}

KCICGameTutorFinger& KCICGameTutorFinger::Hide() {
  Object().SetActive(false);
  return *this;
}

void KCICGameTutorFinger::MoveTo(engine::Vec2 pos) {
  Show();
  _aim = pos;
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  // Viewport x runs from 0 at the left edge to 1 at the right: a tip at 0.5 is mirrored, one at
  // 0.2 is not. Without a camera the picture keeps its layout side.
  const bool toTheLeft = camera && camera->WorldToViewportPoint({pos, 0}).x > kFlipRightOf;
  // Placed hanging below first, because the bounds tested next are only meaningful at the real
  // position.
  Place(pos, toTheLeft, false);
  if (camera && srFinger && srFinger->Bounds().y < Zelmo::CameraExtensions::OrthoBounds(*camera).y)
    Place(pos, toTheLeft, true);
}

void KCICGameTutorFinger::Place(engine::Vec2 aim, bool toTheLeft, bool above) {
  // Starts from the layout's offset each time, so mirroring never builds on an earlier aim.
  engine::Vec3 offset = _spriteOffset;
  if (srFinger) {
    srFinger->flipX = toTheLeft;
    srFinger->flipY = above;
    if (above) offset.y = -offset.y;
    if (toTheLeft) offset.x = -offset.x;
    srFinger->Object().SetLocalPosition(offset);
  }
  // Back from the aim along the line from the tip to the picture's centre, towards the hand.
  engine::Vec2 towardsHand = offset.XY();
  // Only the direction of the offset counts. With offset (3, -4) and standOff 0.5 the length is 5
  // and the tip lands at aim + (0.3, -0.4). A zero offset skips the division and leaves the tip on
  // the aim.
  if (const float length = towardsHand.Length(); length > 0) towardsHand = towardsHand * (standOff / length);
  Zelmo::TransformExt::SetWorldPos(*this, aim + towardsHand);
}

engine::Vec2 KCICGameTutorFinger::Tip() const { return Object().Position().XY(); }

void KCICGameTutorFinger::SetScale(float scale) { Zelmo::TransformExt::SetScale(*this, scale); }

void KCICGameTutorFinger::Tap(engine::Vec2 pos) {
  MoveTo(pos);
  ResetDoubleTap();
  Zelmo::Assert::If(!sprTap.empty(), "KCICGameTutorFinger: give it the frames of the tapping finger (sprTap)");
  if (sprTap.empty()) return;
  if (!_animData) {
    _animData.emplace();
    _animData->id = "tap";
    _animData->sprites = sprTap;
    _animData->duration = Zelmo::RangeData(kFrameSeconds);
    _animData->loop = -1;
    _animData->pingPong = true;
  }
  // The first frame at once, not the last one of an earlier hint.
  if (srFinger) srFinger->sprite = sprTap.front();
  _animController = std::make_unique<Zelmo::Anim::CAnimations>(std::vector<Zelmo::Anim::AnimData>{*_animData});
  _animController->CurSprite = [this](const std::shared_ptr<engine::Sprite>& sprite) {
    if (srFinger) srFinger->sprite = sprite;
  };
  _animController->Play("tap");
}

void KCICGameTutorFinger::DoubleTap(engine::Vec2 pos) {
  MoveTo(pos);
  if (_animController) _animController->Stop();
  if (srFinger && !sprTap.empty()) srFinger->sprite = sprTap.front();
  ResetDoubleTap();
  StartPulse();
}

void KCICGameTutorFinger::StartPulse() {
  _pulse = std::make_unique<Zelmo::Tween::ZPingPong>(1.0f, kPulseScale, kPulseSeconds, kPulseSwings);
  _pulse->Current = [this](float scale) { SetScale(scale); };
  // Pulse and rest take turns: 4 swings of 0.1 s, then 0.8 s, so a round lasts about 1.2 s. Each
  // callback replaces the other's object, never the one that is calling it.
  _pulse->OnDone = [this] {
    _delay = std::make_unique<Zelmo::Chrono::ObservableTimer>(kRestSeconds);
    _delay->OnDone = [this] { StartPulse(); };
  };
}

void KCICGameTutorFinger::ResetDoubleTap() {
  _pulse.reset();
  _delay.reset();
  // A pulse dropped in mid-swing would otherwise leave the finger enlarged.
  SetScale(1);
}

void KCICGameTutorFinger::Update(float dt) {
  if (_animController) _animController->Update(dt);
  if (_pulse) _pulse->Update(dt);
  if (_delay) _delay->UpdateTimer(dt);
}

}  // namespace Kuv::Cook::IceCream
