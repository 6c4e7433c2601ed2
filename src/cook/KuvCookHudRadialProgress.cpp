/*
 * Shrinks an arc from 360 to 0 over the duration set by Init, in time scaled by the game's speed
 * and held while its progress is stopped.
 */
#include "cook/KuvCookHudRadialProgress.h"

#include "cook/IKuvCookGameController.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook {

void KuvCookHudRadialProgress::Init(IKuvCookGameController& gc, int duration) {
  _gc = &gc;
  _duration = duration;
  // Its own copy, so arc changes leave mat untouched.
  _mat = std::make_shared<engine::Material>(mat ? *mat : engine::Material(engine::MaterialKind::Arc2));
  _mat->SetFloat(kArc, 360);
  if (srTarget) srTarget->material = _mat;
}

void KuvCookHudRadialProgress::Run() {
  _tw.emplace(Zelmo::Tween::Reused(_twTiming, static_cast<float>(_duration)), 0.0f, 1.0f);
  _tw->OnLerp = [this](float t) {
    if (OnProgress) OnProgress(t);
    // At t = 0.25 the arc is 270.
    if (_mat) _mat->SetFloat(kArc, 360 - 360 * engine::Clamp01(t));
  };
  _tw->OnDone = [this] {
    // Cleared first, so OnDone can call Run again.
    _tw.reset();
    if (OnDone) OnDone();
  };
}

void KuvCookHudRadialProgress::Update(float dt) {
  if (_tw && _gc && _gc->CanUpdateGameProgress()) _tw->Run(dt * _gc->GameSpeed());
}

}  // namespace Kuv::Cook
