/*
 * Supplies the Lerp override for each value type; InterpolationBase holds the two ends and the
 * clock, and Lerp reads them without changing either. Constructors that take a Timing share it
 * with whoever else holds the pointer, while those that take a duration build a Timing of their
 * own. Constructors without an autoPlay parameter hand the base its default, true.
 */
#pragma once
// The concrete tweens: float, int, 2D and 3D vectors and colours, each the clamped linear
// interpolation from _from to _to, per component. See InterpolationBase for the tick rules.
#include <memory>

#include "engine/Math.h"
#include "tween/InterpolationBase.h"

namespace Zelmo::Tween {

class InterpolationFloat : public InterpolationBase<float> {
 public:
  InterpolationFloat(std::shared_ptr<Timing> timing, float from, float to, bool autoPlay = true)
      : InterpolationBase(std::move(timing), from, to, autoPlay) {}
  // A Linear tween of its own Timing.
  InterpolationFloat(float from, float to, float duration, float delay = 0)
      : InterpolationFloat(std::make_shared<Timing>(duration, delay), from, to) {}
  // Same tween as the first constructor with the arguments reordered, but autoPlay is fixed at
  // true; a caller that needs it false must use the other form.
  InterpolationFloat(float from, float to, std::shared_ptr<Timing> timing)
      : InterpolationFloat(std::move(timing), from, to) {}

 protected:
  float Lerp() const override { return engine::Lerp(_from, _to, ClampedTime()); }
};

class InterpolationInt : public InterpolationBase<int> {
 public:
  InterpolationInt(std::shared_ptr<Timing> timing, int from, int to, bool autoPlay = true)
      : InterpolationBase(std::move(timing), from, to, autoPlay) {}
  InterpolationInt(int from, int to, float duration, float delay = 0, bool autoPlay = true)
      : InterpolationInt(std::make_shared<Timing>(duration, delay), from, to, autoPlay) {}

 protected:
  // The float result truncated towards zero.
  int Lerp() const override {
    // The cast drops the fraction, so 0 to 10 at a clamped time of 0.59 gives 5, not 6, and 0 to
    // -10 gives -5. Both ends pass through float, which holds every whole number exactly only up
    // to 16,777,216 in magnitude.
    return static_cast<int>(engine::Lerp(static_cast<float>(_from), static_cast<float>(_to), ClampedTime()));
  }
};

class InterpolationVec2 : public InterpolationBase<engine::Vec2> {
 public:
  InterpolationVec2(std::shared_ptr<Timing> timing, engine::Vec2 from, engine::Vec2 to, bool autoPlay = true)
      : InterpolationBase(std::move(timing), from, to, autoPlay) {}
  // Delay 0, Linear easing and no repeats, from Timing's defaults.
  InterpolationVec2(engine::Vec2 from, engine::Vec2 to, float duration)
      : InterpolationVec2(std::make_shared<Timing>(duration), from, to) {}

 protected:
  engine::Vec2 Lerp() const override { return engine::Vec2::Lerp(_from, _to, ClampedTime()); }
};

class InterpolationVec3 : public InterpolationBase<engine::Vec3> {
 public:
  InterpolationVec3(std::shared_ptr<Timing> timing, engine::Vec3 from, engine::Vec3 to, bool autoPlay = true)
      : InterpolationBase(std::move(timing), from, to, autoPlay) {}

 protected:
  engine::Vec3 Lerp() const override { return engine::Vec3::Lerp(_from, _to, ClampedTime()); }
};

class InterpolationColor : public InterpolationBase<engine::Color> {
 public:
  InterpolationColor(std::shared_ptr<Timing> timing, engine::Color from, engine::Color to, bool autoPlay = true)
      : InterpolationBase(std::move(timing), from, to, autoPlay) {}

 protected:
  engine::Color Lerp() const override { return engine::Color::Lerp(_from, _to, ClampedTime()); }
};

}  // namespace Zelmo::Tween
