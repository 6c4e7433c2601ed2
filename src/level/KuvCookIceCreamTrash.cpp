/*
 * Plays a throw as a chain of callbacks in which the end of each stage starts the next. Update
 * advances the running move and the bounce, while LateUpdate holds the can at its hidden height
 * whenever no throw is under way. Init must come first, because the heights are computed from the
 * controller's camera.
 */
#include "level/KuvCookIceCreamTrash.h"

#include "audio/ISceneAudioController.h"
#include "core/CameraExtensions.h"
#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "level/KuvCookIceCreamController.h"

namespace Kuv::Cook {

using Zelmo::TransformExt;

void KuvCookIceCreamTrash::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _initScale = Object().LocalScale().x;
  _initX = Object().Position().x;
  _sfx = gc.SceneStarter()->RequireController<ISceneAudioController>();
  // Comes after the controller and x are stored, as HidePos reads both.
  TransformExt::SetWorldY(*this, HidePos().y);
}

// The centre lies half the can's height below the screen's bottom edge: with the edge at -5 and a
// height of 2 it is at -6, so the top just touches the edge. Without a camera the edge counts as
// 0.
engine::Vec3 KuvCookIceCreamTrash::HidePos() const {
  engine::Camera* camera = _gc->RenderCamera();
  float bottom = camera ? Zelmo::CameraExtensions::GetAnchoredPos(*camera, {0.5f, 0}).y : 0.0f;
  return {_initX, bottom - srBounds->Bounds().h * 0.5f, Object().Position().z};
}

// For an unscaled can of height 2 hidden at -6, this gives -6 + 1.4 = -4.6. Without a sprite both
// positions are the same and the can does not move.
engine::Vec3 KuvCookIceCreamTrash::ShowPos() const {
  engine::Vec3 hide = HidePos();
  float height = srBounds->sprite ? srBounds->sprite->UnitSize().y : 0.0f;
  return {hide.x, hide.y + 0.7f * height, hide.z};
}

void KuvCookIceCreamTrash::OnTrash(std::function<void()> onDone) {
  // A bounce cut short may leave the can enlarged, so the scale is restored as well. The old move
  // is replaced when Rise starts a new one.
  _pingPong.reset();
  TransformExt::SetScale(*this, _initScale);
  _isThrowing = true;
  Rise([this, onDone = std::move(onDone)] {
    Bounce([this, onDone] {
      Fall([this, onDone] {
        // Cleared first, so IsBusy is already false when onDone runs.
        _isThrowing = false;
        if (onDone) onDone();
      });
    });
  });
}

void KuvCookIceCreamTrash::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
  if (_tw) _tw->Run(dt);
}

void KuvCookIceCreamTrash::LateUpdate(float /*dt*/) {
  if (_gc && !_isThrowing) TransformExt::SetWorldY(*this, HidePos().y);
}

void KuvCookIceCreamTrash::Rise(std::function<void()> onDone) {
  MoveBetween(HidePos().y, ShowPos().y, std::move(onDone));
}

void KuvCookIceCreamTrash::Fall(std::function<void()> onDone) {
  MoveBetween(ShowPos().y, HidePos().y, std::move(onDone));
}

void KuvCookIceCreamTrash::Bounce(std::function<void()> onDone) {
  if (_sfx) _sfx->Play(sfxTrashed);
  _pingPong = std::make_unique<Zelmo::Tween::ZPingPong>(0.0f, 1.0f, kBounceLeg, 2);
  // The swelling is added to the initial scale, not multiplied: 1 grows to at most 1.1, and 2 to
  // 2.1.
  _pingPong->Current = [this](float t) { TransformExt::SetScale(*this, _initScale + 0.1f * engine::Clamp01(t)); };
  _pingPong->OnDone = [this, onDone = std::move(onDone)] {
    // Copied out first, because the reset destroys the ping-pong together with this lambda and its
    // captured onDone.
    auto next = onDone;
    _pingPong.reset();
    next();
  };
}

void KuvCookIceCreamTrash::MoveBetween(float fromY, float toY, std::function<void()> onDone) {
  TransformExt::SetWorldY(*this, fromY);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kMoveDuration);
  _tw->OnLerp = [this, fromY, toY](float t) { TransformExt::SetWorldY(*this, fromY + (toY - fromY) * t); };
  // The tween stays until the next move replaces it, so its callbacks outlive this call.
  _tw->OnDone = [onDone = std::move(onDone)] {
    if (onDone) onDone();
  };
}

}  // namespace Kuv::Cook
