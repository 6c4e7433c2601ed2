#pragma once
// Canned tweens for pulses, shakes and curved moves. Every sequence returned is already started;
// the caller ticks it with Update(dt) and takes the values from its OnLerp.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "tween/InterpolationSequence.h"
#include "tween/Interpolations.h"

namespace Zelmo::Tween {

using Vec2Sequence = InterpolationSequence<InterpolationVec2, engine::Vec2>;
using FloatSequence = InterpolationSequence<InterpolationFloat, float>;

class ZTweenFactory {
 public:
  struct PulseOptions {
    engine::Vec2 InitScale{1, 1};
    float ScaleDelta = 0.08f;
    float TimeMultiplier = 1;
    int Count = 1;
    Tween::Easing Easing = Tween::Easing::Linear;
  };
  struct ShakeRotateOptions {
    float Duration = 0.1f;  // seconds per swing
    float Rotation = 5;     // degrees
    int Count = 1;
    Tween::Easing Easing = Tween::Easing::Linear;
  };
  struct BezierMoveOptions {
    engine::Vec2 From;
    engine::Vec2 To;
    float Duration = 0.5f;
    float Delay = 0;
    engine::Vec2 ControlPoint{1, 1};  // offset from the midpoint of From and To
    std::function<void(engine::Vec2)> CurPos;
    std::function<void()> OnDone;
  };

  // Per pulse: up to InitScale + ScaleDelta over 0.09 s, back over 0.05 s (times TimeMultiplier).
  static std::unique_ptr<Vec2Sequence> Pulse();
  static std::unique_ptr<Vec2Sequence> Pulse(const PulseOptions& options);
  // Per shake: 0 -> Rotation -> -Rotation -> 0, each swing over Duration.
  static std::unique_ptr<FloatSequence> ShakeRotate();
  static std::unique_ptr<FloatSequence> ShakeRotate(const ShakeRotateOptions& options);
  // One linear step of duration per offset (the offsets add up), then back to initPos.
  static std::unique_ptr<Vec2Sequence> ShakeMove(engine::Vec2 initPos, float duration,
                                                 const std::vector<engine::Vec2>& offsets);
  // A started 0 -> 1 tween whose values move along the quadratic curve From -> To through the
  // midpoint moved by ControlPoint, reported to CurPos; its end raises OnDone.
  static std::unique_ptr<InterpolationFloat> BezierMove(const BezierMoveOptions& options);
};

}  // namespace Zelmo::Tween
