/*
 * Moves the whole object along a ZBezierCurve, so the effect follows as its child. Init must come
 * before Move, since it stores the options and finds the effect; without an effect the flight and
 * its callbacks still run.
 */
#include "tween/KuvBezierFx.h"

#include "engine/Log.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "tween/Raise.h"

namespace Kuv {

void KuvBezierFx::Init(const Options& options) {
  _options = options;
  // A second Init keeps the existing clone and replaces just the options.
  if (!_fx && fxTemplate) {
    engine::SceneObject* clone = GetWorld().Instantiate(fxTemplate, &Object());
    clone->SetLocalPosition({0, 0, 0});
    _fx = clone->GetComponentInChildren<engine::ParticleEffect>(true);
  }
  if (!_fx) engine::LogWarning("KuvBezierFx on " + Object().Name() + " has no particle effect to fly");
  Object().SetActive(false);
}

void KuvBezierFx::Move(engine::Vec2 from, engine::Vec2 to, std::function<void()> onDone,
                       std::function<void(float)> progress) {
  Object().SetActive(true);
  if (_fx) _fx->Play();
  PlaceAt(from);
  // From (0, 0) to (4, 0) with Control (0, 2) puts the control point at (2, 2), and the path peaks
  // at (2, 1).
  engine::Vec2 control = (from + to) / 2.0f + _options.Control;
  _curve = std::make_unique<Zelmo::Tween::ZBezierCurve>(from, to, control, _options.Duration, 0.0f);
  _curve->Cur = [this](engine::Vec2 p) { PlaceAt(p); };
  _curve->Time = std::move(progress);
  // Dropped inside its own OnDone; the curve touches nothing of itself afterwards.
  _curve->OnDone = [this, onDone = std::move(onDone)] {
    // Cleared before onDone runs, so a Move started there keeps its new curve.
    _curve.reset();
    if (_fx) _fx->Stop();
    Object().SetActive(false);
    Zelmo::Tween::RaiseFromCopy(onDone);
  };
}

void KuvBezierFx::Update(float dt) {
  if (_curve) _curve->Update(dt);
}

void KuvBezierFx::PlaceAt(engine::Vec2 point) { Object().SetPosition({point, Object().Position().z}); }

}  // namespace Kuv
