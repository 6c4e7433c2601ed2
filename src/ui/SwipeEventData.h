#pragma once
// One step of a swipe: the pointer's movement since its last event and where it is, in screen
// pixels (origin bottom-left, y up).
#include <cmath>

#include "engine/Math.h"

namespace Zelmo::UI {

enum class SwipeAxis { Horizontal = 0, Vertical = 1 };

struct SwipeEventData {
  engine::Vec2 Delta;
  engine::Vec2 Pos;

  SwipeEventData() = default;
  SwipeEventData(engine::Vec2 delta, engine::Vec2 pos) : Delta(delta), Pos(pos) {}

  // Horizontal when the movement is mostly sideways; equal magnitudes count as vertical.
  int Axis() const {
    return static_cast<int>(std::fabs(Delta.x) > std::fabs(Delta.y) ? SwipeAxis::Horizontal : SwipeAxis::Vertical);
  }
  // Sideways: -1 left, 1 right. Vertically: -1 up the screen, 1 down (the sign of y negated).
  int Direction() const { return Axis() == static_cast<int>(SwipeAxis::Horizontal) ? Sign(Delta.x) : -Sign(Delta.y); }

 private:
  static int Sign(float v) { return (v > 0) - (v < 0); }
};

}  // namespace Zelmo::UI
