#pragma once
// The tap pulse of buttons, items, tabs, counters and jars: the target grows by addScale over one
// leg and shrinks back over another, around the local x scale it had when the pulser was made.
// A plain object ticked by its owner with Update(dt). A pulse restarted while running begins
// again from the rest scale.
#include <functional>
#include <optional>

#include "tween/ZPingPong.h"

namespace engine {
class SceneObject;
}

namespace Kuv {

class KuvPulser {
 public:
  explicit KuvPulser(engine::SceneObject* target);

  // The standard pulse: Pulse(0.05, 0.1, onDone).
  void Pulse(std::function<void()> onDone = {});
  // Grows by addScale over duration seconds and back over another duration; then onDone.
  void Pulse(float addScale, float duration, std::function<void()> onDone);
  void Update(float dt);

  bool IsPulsing() const { return _pingPong.has_value(); }

 private:
  float _restScale;
  engine::SceneObject* _target;
  float _addScale = 0;
  std::function<void()> _onDone;
  std::optional<Zelmo::Tween::ZPingPong> _pingPong;  // none when idle
};

}  // namespace Kuv

namespace Kuv::Cook {

// The same pulse for the kitchen objects (cones, ice boxes, drinks, the oven, the ice cream).
class KuvCookPulser {
 public:
  explicit KuvCookPulser(engine::SceneObject* target) : _pulser(target) {}
  void Pulse(std::function<void()> onDone = {}) { _pulser.Pulse(std::move(onDone)); }
  void Update(float dt) { _pulser.Update(dt); }
  bool IsPulsing() const { return _pulser.IsPulsing(); }

 private:
  KuvPulser _pulser;
};

}  // namespace Kuv::Cook
