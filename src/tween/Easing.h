#pragma once
// The easing curves a tween can be given, and the curve function every interpolation calls once
// per tick with the fraction of time elapsed.
#include "tween/Easings.h"

namespace Zelmo::Tween {

// Stored as int in designer data: the values must not change.
enum class Easing : int {
  Linear = 0,
  InQuad = 1,
  OutQuad = 2,
  InOutQuad = 3,
  InCubic = 4,
  OutCubic = 5,
  InOutCubic = 6,
  InQuart = 7,
  OutQuart = 8,
  InOutQuart = 9,
  InExpo = 10,
  OutExpo = 11,
  InOutExpo = 12,
  InCirc = 13,
  OutCirc = 14,
  InOutCirc = 15,
  InQuint = 16,
  OutQuint = 17,
  InOutQuint = 18,
  InBounce = 19,
  OutBounce = 20,
  InOutBounce = 21,
  InBack = 22,
  OutBack = 23,
  InOutBack = 24,
};

struct CEasings {
  // The eased value of t (not clamped); a value outside the enumeration leaves t unchanged.
  static float GetEasing(float t, Easing easeType) {
    switch (easeType) {
      case Easing::Linear:
        return t;
      case Easing::InQuad:
        return Quadratic::In(t);
      case Easing::OutQuad:
        return Quadratic::Out(t);
      case Easing::InOutQuad:
        return Quadratic::InOut(t);
      case Easing::InCubic:
        return Cubic::In(t);
      case Easing::OutCubic:
        return Cubic::Out(t);
      case Easing::InOutCubic:
        return Cubic::InOut(t);
      case Easing::InQuart:
        return Quartic::In(t);
      case Easing::OutQuart:
        return Quartic::Out(t);
      case Easing::InOutQuart:
        return Quartic::InOut(t);
      case Easing::InExpo:
        return Exponential::In(t);
      case Easing::OutExpo:
        return Exponential::Out(t);
      case Easing::InOutExpo:
        return Exponential::InOut(t);
      case Easing::InCirc:
        return Circular::In(t);
      case Easing::OutCirc:
        return Circular::Out(t);
      case Easing::InOutCirc:
        return Circular::InOut(t);
      case Easing::InQuint:
        return Quintic::In(t);
      case Easing::OutQuint:
        return Quintic::Out(t);
      case Easing::InOutQuint:
        return Quintic::InOut(t);
      case Easing::InBounce:
        return Bounce::In(t);
      case Easing::OutBounce:
        return Bounce::Out(t);
      case Easing::InOutBounce:
        return Bounce::InOut(t);
      case Easing::InBack:
        return Back::In(t);
      case Easing::OutBack:
        return Back::Out(t);
      case Easing::InOutBack:
        return Back::InOut(t);
    }
    return t;
  }
};

}  // namespace Zelmo::Tween
