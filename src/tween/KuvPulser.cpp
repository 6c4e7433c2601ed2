#include "tween/KuvPulser.h"

#include "core/TransformExt.h"
#include "engine/SceneObject.h"
#include "tween/Raise.h"

namespace Kuv {

KuvPulser::KuvPulser(engine::SceneObject* target)
    : _restScale(target ? target->LocalScale().x : 1.0f), _target(target) {}

void KuvPulser::Pulse(std::function<void()> onDone) { Pulse(0.05f, 0.1f, std::move(onDone)); }

void KuvPulser::Pulse(float addScale, float duration, std::function<void()> onDone) {
  _pingPong = std::make_unique<Zelmo::Tween::ZPingPong>(0.0f, 1.0f, duration, 2);
  _pingPong->Current = [this, addScale](float t) {
    if (_target) Zelmo::TransformExt::SetScale(*_target, _restScale + addScale * t);
  };
  // Dropped inside its own OnDone; the ping-pong touches nothing of itself afterwards, and
  // onDone may start the next pulse.
  _pingPong->OnDone = [this, onDone = std::move(onDone)] {
    _pingPong.reset();
    Zelmo::Tween::RaiseFromCopy(onDone);
  };
}

void KuvPulser::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kuv
