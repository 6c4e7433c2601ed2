#pragma once
// Values as a function of a fraction t, with no timing of their own.
#include "engine/Math.h"
#include "tween/ZBezierCurve.h"

namespace Kuv {

class LerpFloatModel {
 public:
  float From = 0;
  float To = 0;
  LerpFloatModel(float from, float to) : From(from), To(to) {}
  // Clamped linear interpolation (t clamped to [0, 1]).
  float Cur(float t) const { return engine::Lerp(From, To, engine::Clamp01(t)); }
};

class LerpVec2Model {
 public:
  engine::Vec2 From;
  engine::Vec2 To;
  LerpVec2Model(engine::Vec2 from, engine::Vec2 to) : From(from), To(to) {}
  engine::Vec2 Cur(float t) const { return engine::Vec2::Lerp(From, To, engine::Clamp01(t)); }
};

// A quadratic Bezier curve from From to To through the midpoint moved by Control.
class LerpBezierModel {
 public:
  engine::Vec2 From;
  engine::Vec2 To;
  engine::Vec2 Control;  // offset of the control point from the midpoint
  LerpBezierModel(engine::Vec2 from, engine::Vec2 to, engine::Vec2 control) : From(from), To(to), Control(control) {}
  // t is not clamped.
  engine::Vec2 Cur(float t) const {
    return Zelmo::Tween::ZBezierCurve::Quadratic(From, (From + To) / 2.0f + Control, To, t);
  }
};

}  // namespace Kuv
