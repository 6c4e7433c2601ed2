#pragma once
// A ping-pong eased in from a rest value and back to it: a linear ease from the rest value to From
// over half a leg (after its own delay), the ping-pong itself, then a linear ease from the last
// value back to the rest value over half a leg, after which OnDone is raised. A plain object
// ticked by its owner with Update(dt); OnDone may destroy it.
#include <functional>
#include <memory>
#include <optional>

#include "tween/Interpolations.h"
#include "tween/ZPingPong.h"

namespace Zelmo::Tween {

class ZSmoothPingPong {
 public:
  struct InitOptions {
    float Delay = 0;  // seconds before the ease-in
    float Value = 0;  // the rest value
  };

  std::function<void(float)> Current;  // each value of all three phases
  std::function<void()> OnDone;        // after the ease-out

  ZSmoothPingPong(const InitOptions& init, const PingPongOptions& options);
  ZSmoothPingPong(float initValue, const PingPongOptions& options);
  ZSmoothPingPong(const ZSmoothPingPong&) = delete;
  ZSmoothPingPong& operator=(const ZSmoothPingPong&) = delete;

  // Ticks the ping-pong (if any), then the easing tween (if any).
  void Update(float dt);

 private:
  void StartEasing(float from, float to, float delay, std::function<void()> onEnd);
  void StartPingPong();
  void StartEaseOut();

  // Kept in place, with the easing's timing and end: a shake that starts itself again and again
  // (a button calling for a tap) allocates nothing after its first round.
  std::optional<ZPingPong> _pingPong;         // none until the ease-in ends
  std::optional<InterpolationFloat> _easing;  // none when idle
  std::shared_ptr<Timing> _easingTiming;
  std::function<void()> _onEasingEnd;
  PingPongOptions _options;
  InitOptions _init;
  float _lastValue = 0;  // the last value the ping-pong reported
};

}  // namespace Zelmo::Tween
