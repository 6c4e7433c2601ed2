/*
 * Each tick reads the position through Pos, shifts it along and across the chosen axis and hands
 * the result to CurPos; no position is kept here between ticks.
 */
#include "tween/ZTweenWavy.h"

#include <cmath>

#include "engine/Time.h"

namespace Zelmo::Tween {

void ZTweenWavy::Update(float dt) {
  if (!_options.Pos) return;
  engine::Vec2 pos = _options.Pos();
  // With Magnitude 0.01 the shift of one call stays between -0.01 and 0.01.
  float wave = std::sin(static_cast<float>(_clock->time) * _options.Frequency) * _options.Magnitude;
  switch (static_cast<Direction>(_direction)) {
    case Direction::Horizontal:
      pos.x += _options.Speed * dt;
      pos.y += wave;
      break;
    case Direction::Vertical:
      pos.y += _options.Speed * dt;
      pos.x += wave;
      break;
    default:
      return;  // only the two directions move
  }
  if (CurPos) CurPos(pos);
}

}  // namespace Zelmo::Tween
