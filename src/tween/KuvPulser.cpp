#include "tween/KuvPulser.h"

#include <utility>

#include "core/TransformExt.h"
#include "engine/SceneObject.h"

namespace Kuv {

KuvPulser::KuvPulser(engine::SceneObject* target)
    : _restScale(target ? target->LocalScale().x : 1.0f), _target(target) {}

void KuvPulser::Pulse(std::function<void()> onDone) { Pulse(0.05f, 0.1f, std::move(onDone)); }

void KuvPulser::Pulse(float addScale, float duration, std::function<void()> onDone) {
  // Kept in the pulser, so that the ping-pong's callbacks hold only the pulser: a pulse (every tap
  // of a button) allocates nothing.
  _addScale = addScale;
  _onDone = std::move(onDone);
  _pingPong.emplace(0.0f, 1.0f, duration, 2);
  _pingPong->Current = [this](float t) {
    if (_target) Zelmo::TransformExt::SetScale(*_target, _restScale + _addScale * t);
  };
  // Dropped inside its own OnDone; the ping-pong touches nothing of itself afterwards, and
  // onDone may start the next pulse.
  _pingPong->OnDone = [this] {
    _pingPong.reset();
    std::function<void()> done = std::exchange(_onDone, nullptr);
    if (done) done();
  };
}

void KuvPulser::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kuv
