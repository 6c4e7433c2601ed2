#pragma once
// A pointing finger for hints: it fades, moves along a curve, goes round a circle or pulses at a
// spot. Each motion replaces the one before (Reset drops them all); setters return the finger so
// that calls chain:
//   finger.Move(from, to, KuvHudTutorFinger::MoveData(0.8f, [&] { finger.Pulse(2, 0.1f, 0, {}); }));
// Everything is ticked from its own Update while its object is active; callbacks may start the
// next motion.
#include <functional>
#include <memory>

#include "core/Assert.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SpriteRenderer.h"
#include "tween/Interpolations.h"
#include "tween/Timing.h"
#include "tween/ZBezierCurve.h"
#include "tween/ZPingPong.h"
#include "tween/ZTweenCircular.h"

namespace Kuv {

class KuvHudTutorFinger : public engine::Component {
 public:
  // How a move runs. The control point of its curve is the point ControlT of the way from the
  // start to the end, shifted by ControlPoint (world units).
  struct MoveData {
    float Duration = 1;  // seconds
    float Delay = 0;     // seconds before the finger shows and moves
    std::function<void(float)> OnProgress;
    std::function<void()> OnDone;
    float ControlT = 0.1f;
    engine::Vec2 ControlPoint{0, 2};
    bool IsFadeOut = true;  // fades out as it goes, hidden at the end

    MoveData() = default;
    MoveData(float duration, std::function<void()> onDone) : Duration(duration), OnDone(std::move(onDone)) {}
  };

  static constexpr float kPulseScale = 1.05f;

  engine::SpriteRenderer* srFinger = nullptr;  // designer-set

  // Drops every motion and the fade; scale 1.
  KuvHudTutorFinger& Reset();
  KuvHudTutorFinger& Show(bool shown);
  KuvHudTutorFinger& ResetAndHide();
  KuvHudTutorFinger& SetAlpha(float alpha);
  KuvHudTutorFinger& SetPos(engine::Vec2 worldPos);

  // Alpha set to from at once, then tweened to `to`; onDone after the last value.
  KuvHudTutorFinger& Fade(float from, float to, const Zelmo::Tween::Timing& timing, std::function<void()> onDone = {});
  KuvHudTutorFinger& FadeIn(const Zelmo::Tween::Timing& timing, std::function<void()> onDone = {});
  KuvHudTutorFinger& FadeOut(const Zelmo::Tween::Timing& timing, std::function<void()> onDone = {});

  // Along a curve between two world points (with the default MoveData when none is given).
  KuvHudTutorFinger& Move(engine::Vec2 from, engine::Vec2 to, MoveData data);
  KuvHudTutorFinger& Move(engine::Vec2 from, engine::Vec2 to);
  KuvHudTutorFinger& Move(const engine::SceneObject& from, const engine::SceneObject& to);
  // From where the finger is now.
  KuvHudTutorFinger& Move(engine::Vec2 to, MoveData data);
  KuvHudTutorFinger& Move(engine::Vec2 to);
  // Round initPos at speed radians a second, for ever.
  KuvHudTutorFinger& Circular(engine::Vec2 initPos, float radius, float speed);
  // count swings of the scale between 1 and 1.05, each of duration seconds, after delay.
  KuvHudTutorFinger& Pulse(int count, float duration, float delay, std::function<void()> onDone);
  // The same pulse, started again each time it ends.
  KuvHudTutorFinger& PulseInfinitely(int count, float duration, float delay);

  // This finger as the derived kind T; nullptr, with a failed check when assertIfNull, if it is not one.
  template <class T>
  T* As(bool assertIfNull = true) {
    T* derived = dynamic_cast<T*>(this);
    if (assertIfNull) Zelmo::Assert::Null(derived, &Object(), "KuvHudTutorFinger: not the kind of finger asked for");
    return derived;
  }

  bool IsMoving() const { return _bezier != nullptr; }
  bool IsPulsing() const { return _pulse != nullptr; }

 protected:
  void Update(float dt) override;

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _lerper;  // the fade

 private:
  void SetScale(float scale);

  std::unique_ptr<Zelmo::Tween::ZBezierCurve> _bezier;
  std::unique_ptr<Zelmo::Tween::ZPingPong> _pulse;
  std::unique_ptr<Zelmo::Tween::ZTweenCircular> _circular;
};

}  // namespace Kuv
