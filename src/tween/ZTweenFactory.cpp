/*
 * Builds ready-made tweens out of simple steps. Pulse, ShakeRotate and ShakeMove each fill a
 * vector with steps that start where the previous one ended, and hand it to a sequence; BezierMove
 * instead uses one float tween as the curve's fraction. Steps of the same kind share one Timing.
 */
#include "tween/ZTweenFactory.h"

#include "tween/Raise.h"
#include "tween/ZBezierCurve.h"

namespace Zelmo::Tween {
namespace {

std::shared_ptr<InterpolationVec2> Vec2Step(std::shared_ptr<Timing> timing, engine::Vec2 from, engine::Vec2 to) {
  // autoPlay is false because the step belongs to a sequence and must not play from its
  // construction.
  return std::make_shared<InterpolationVec2>(std::move(timing), from, to, false);
}

std::shared_ptr<InterpolationFloat> FloatStep(std::shared_ptr<Timing> timing, float from, float to) {
  return std::make_shared<InterpolationFloat>(std::move(timing), from, to, false);
}

}  // namespace

std::unique_ptr<Vec2Sequence> ZTweenFactory::Pulse() { return Pulse(PulseOptions{}); }

// With the defaults but Count 2, the scale goes 1, 1.08, 1, 1.08, 1 in four steps lasting 0.28 s
// together. A Count of 0 or less gives a sequence with no steps.
std::unique_ptr<Vec2Sequence> ZTweenFactory::Pulse(const PulseOptions& options) {
  auto up = std::make_shared<Timing>(0.09f * options.TimeMultiplier, options.Easing);
  auto down = std::make_shared<Timing>(0.05f * options.TimeMultiplier, options.Easing);
  engine::Vec2 big = options.InitScale + engine::Vec2(options.ScaleDelta, options.ScaleDelta);
  std::vector<Vec2Sequence::Step> steps;
  for (int i = 0; i < options.Count; ++i) {
    steps.push_back(Vec2Step(up, options.InitScale, big));
    steps.push_back(Vec2Step(down, big, options.InitScale));
  }
  return std::make_unique<Vec2Sequence>(std::move(steps));
}

std::unique_ptr<FloatSequence> ZTweenFactory::ShakeRotate() { return ShakeRotate(ShakeRotateOptions{}); }

std::unique_ptr<FloatSequence> ZTweenFactory::ShakeRotate(const ShakeRotateOptions& options) {
  auto timing = std::make_shared<Timing>(options.Duration, options.Easing);
  float r = options.Rotation;
  std::vector<FloatSequence::Step> steps;
  for (int i = 0; i < options.Count; ++i) {
    steps.push_back(FloatStep(timing, 0, r));
    // This swing covers twice the angle of its neighbours in the same time, so it turns twice as
    // fast on average.
    steps.push_back(FloatStep(timing, r, -r));
    steps.push_back(FloatStep(timing, -r, 0));
  }
  return std::make_unique<FloatSequence>(std::move(steps));
}

std::unique_ptr<Vec2Sequence> ZTweenFactory::ShakeMove(engine::Vec2 initPos, float duration,
                                                       const std::vector<engine::Vec2>& offsets) {
  auto timing = std::make_shared<Timing>(duration);
  std::vector<Vec2Sequence::Step> steps;
  engine::Vec2 at = initPos;
  for (engine::Vec2 offset : offsets) {
    steps.push_back(Vec2Step(timing, at, at + offset));
    // Offsets are relative to the previous point: from (0, 0), offsets (1, 0) and (-2, 0) visit
    // (1, 0) and (-1, 0), and the closing step returns to (0, 0), three durations in all.
    at += offset;
  }
  steps.push_back(Vec2Step(timing, at, initPos));
  return std::make_unique<Vec2Sequence>(std::move(steps));
}

std::unique_ptr<InterpolationFloat> ZTweenFactory::BezierMove(const BezierMoveOptions& options) {
  auto tween = std::make_unique<InterpolationFloat>(0, 1, options.Duration, options.Delay);
  engine::Vec2 control = (options.From + options.To) / 2.0f + options.ControlPoint;
  // Captures copies of the option values, so the caller's options need not outlive this call.
  tween->OnLerp = [from = options.From, to = options.To, control, curPos = options.CurPos](float t) {
    if (curPos) curPos(ZBezierCurve::Quadratic(from, control, to, t));
  };
  tween->OnDone = [onDone = options.OnDone] { RaiseFromCopy(onDone); };
  return tween;
}

}  // namespace Zelmo::Tween
