/*
 * Advances the angle before reporting, so the first point already lies Speed x dt past angle 0.
 */
#include "tween/ZTweenCircular.h"

#include <cmath>

namespace Zelmo::Tween {

void ZTweenCircular::Update(float dt) {
  _angle += _options.Speed * dt;
  if (OnLerp) OnLerp(_options.InitPos + _options.Radius * engine::Vec2(std::cos(_angle), std::sin(_angle)));
}

}  // namespace Zelmo::Tween
