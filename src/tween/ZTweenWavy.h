#pragma once
// A drift along one axis with a sine wave across it, phased by the engine's time since start; a
// plain object ticked by its owner.
#include <functional>

#include "engine/Math.h"

namespace engine {
struct Time;
}

namespace Zelmo::Tween {

class ZTweenWavy {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1 };
  struct Options {
    Direction Dir = Direction::Horizontal;
    float Magnitude = 0.01f;
    float Frequency = 5;
    float Speed = 0;                    // units per second along Dir
    std::function<engine::Vec2()> Pos;  // the current position
  };

  std::function<void(engine::Vec2)> CurPos;  // each new position

  // The wave's phase follows the engine's time since start, read from clock.
  ZTweenWavy(Options options, const engine::Time& clock)
      : _options(std::move(options)), _direction(static_cast<int>(_options.Dir)), _clock(&clock) {}

  // Moves along the direction by Speed x dt and across it by sin(time x Frequency) x Magnitude.
  void Update(float dt);

 private:
  Options _options;
  int _direction;
  const engine::Time* _clock;
};

}  // namespace Zelmo::Tween
