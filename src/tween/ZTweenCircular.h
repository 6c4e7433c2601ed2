#pragma once
// A point going round a circle at a steady angular speed; a plain object ticked by its owner.
#include <functional>

#include "engine/Math.h"

namespace Zelmo::Tween {

class ZTweenCircular {
 public:
  struct Options {
    float Radius = 0;
    float Speed = 1;  // radians per second
    engine::Vec2 InitPos{0, 0};
  };

  std::function<void(engine::Vec2)> OnLerp;  // each point

  explicit ZTweenCircular(const Options& options) : _options(options) {}
  ZTweenCircular(engine::Vec2 initPos, float radius, float speed) : _options{radius, speed, initPos} {}
  ZTweenCircular(float radius, float speed) : _options{radius, speed, {0, 0}} {}

  // Turns by Speed x dt and reports the point InitPos + Radius x (cos, sin).
  void Update(float dt);

 private:
  Options _options;
  float _angle = 0;  // radians
};

}  // namespace Zelmo::Tween
