/*
 * Runs the play button through a delayed entry, then a pulse and an endless idle shake. Animate
 * starts the chain, the entry's end opens the button to taps, and Update drives the tween, the
 * pulser and the shake. A counted tap pulses the button and is passed to the menu controller.
 */
#include "app/menu/KTWMenuBtnPlay.h"

#include <algorithm>

#include "app/menu/KTWMenuController.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook::IceCream {

void KTWMenuBtnPlay::Init(KTWMenuController& menuController) {
  _menuController = &menuController;
  _pulser = std::make_unique<KuvPulser>(&Object());
  Object().SetActive(false);
}

void KTWMenuBtnPlay::Animate(std::function<void()> onDone) {
  Object().SetActive(true);
  // The idle shake writes the same rotation as the entry, so it is dropped before the entry
  // starts.
  _pingPong.reset();
  ResetAnimation();
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kEntryDuration, kEntryDelay);
  _tw->OnLerp = [this](float t) { ApplyEntry(t); };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    _tw.reset();
    if (_pulser) _pulser->Pulse();
    // Not set back afterwards: when the entry is played again, taps count while it runs.
    _canTap = true;
    StartShake();
    if (onDone) onDone();
  };
}

void KTWMenuBtnPlay::ApplyEntry(float t) {
  // Turn and scale use the clamped value, alpha the raw one. At t 0.5 the angle is 20 - 20 * 0.5 =
  // 10 degrees and the scale 0.75.
  const float k = std::clamp(t, 0.0f, 1.0f);
  SetAlpha(t);
  Object().SetLocalRotation(_fromRot + (0 - _fromRot) * k);
  const float scale = 0.5f + 0.5f * k;
  Object().SetLocalScale({scale, scale, 1});
}

void KTWMenuBtnPlay::ResetAnimation() {
  SetAlpha(0);
  Object().SetLocalRotation(_fromRot);
}

// One shake of two legs after a pause; when it has eased back, the next is built the same way.
void KTWMenuBtnPlay::StartShake() {
  Zelmo::Tween::PingPongOptions options;
  options.Duration = kShakeLeg;
  // With a shakeRotation of 5 the button swings between -5 and 5 degrees.
  options.From = -shakeRotation;
  options.To = shakeRotation;
  options.Count = 2;
  _pingPong.emplace(Zelmo::Tween::ZSmoothPingPong::InitOptions{kShakeDelay, 0}, options);
  _pingPong->Current = [this](float degrees) { Object().SetLocalRotation(degrees); };
  _pingPong->OnDone = [this] { StartShake(); };
}

void KTWMenuBtnPlay::SetAlpha(float alpha) {
  if (srBtn) srBtn->color.a = alpha;
}

void KTWMenuBtnPlay::OnPointerClick(engine::PointerEventData&) {
  if (!_canTap || !_menuController) return;
  if (_pulser) _pulser->Pulse();
  _menuController->TapPlay();
}

void KTWMenuBtnPlay::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kuv::Cook::IceCream
