#pragma once
// A timed quadratic Bezier path from a start point to an end point through an absolute control
// point, linear in time (no easing), after a delay. A plain object ticked by its owner with
// Update(dt); OnDone may destroy it.
#include <functional>
#include <optional>

#include "core/RaiseGuard.h"
#include "core/Timer.h"
#include "engine/Math.h"

namespace Zelmo::Tween {

class ZBezierCurve {
 public:
  std::function<void(engine::Vec2)> Cur;  // each point
  std::function<void(float)> Time;        // the linear fraction of each point
  std::function<void()> OnStart;          // when the delay has passed
  std::function<void()> OnDone;           // after the end point

  // A delay timer always runs first, also for a delay of 0 (it passes on the first tick).
  ZBezierCurve(engine::Vec2 from, engine::Vec2 to, engine::Vec2 control, float duration, float delay);

  static constexpr engine::Vec2 Quadratic(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t) {
    float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
  }
  static constexpr engine::Vec2 Cubic(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
  }

  // True while waiting or moving. The tick that ends the delay raises OnStart and goes on moving
  // with the same dt; the tick past the duration reports the end point, raises OnDone and returns
  // false, as does every later tick.
  bool Update(float dt);

  bool IsDone() const { return !_delay && !_timer; }

 private:
  engine::Vec2 _control;
  engine::Vec2 _from;
  engine::Vec2 _to;
  std::optional<Chrono::Timer> _timer;  // none when done
  std::optional<Chrono::Timer> _delay;  // none once passed
  Generic::RaiseGuard _raise;
};

}  // namespace Zelmo::Tween
