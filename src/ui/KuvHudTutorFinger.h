#pragma once
// A pointing finger for hints: it fades, moves along a curve, goes round a circle or pulses at a
// spot. Each motion replaces the one before (Reset drops them all); setters return the finger so
// that calls chain:
//   finger.Move(from, to, KuvHudTutorFinger::MoveData(0.8f, [&] { finger.Pulse(2, 0.1f, 0, {}); }));
// Everything is ticked from its own Update while its object is active; callbacks may start the
// next motion.
//
// It also points at a target from beside (Tap, DoubleTap): its object stands on the fingertip and
// the picture (srFinger, a world sprite on a child) hangs below and to the right of it as laid
// out. The picture is mirrored to hang above when hanging below would leave the view, and to the
// left when the tip is past the left third, so the hand stays on the screen and clear of labels
// beside a target on its right. The tip stops standOff short of the point aimed at, on the hand's
// side, so the hand covers none of what it shows.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Assert.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "tween/CAnimations.h"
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
  static constexpr float kFrameSeconds = 0.1f;  // a frame of the tap
  static constexpr float kPressSeconds = 0.1f;  // a swing of a double tap's press
  static constexpr int kPressSwings = 4;        // two presses
  static constexpr float kRestSeconds = 0.8f;   // between double taps
  // The viewport fraction past which the picture is mirrored to the left.
  static constexpr float kFlipRightOf = 1.0f / 3;

  engine::SpriteRenderer* srFinger = nullptr;           // designer-set
  std::vector<std::shared_ptr<engine::Sprite>> sprTap;  // designer-set: the frames of the tapping finger
  float standOff = 0;  // designer-set: world units between the point aimed at and the fingertip

  // Drops every motion, the tap and the fade; scale 1.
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

  // Points from beside at a world point and taps there, its frames played back and forth, until
  // another motion or Reset.
  KuvHudTutorFinger& Tap(engine::Vec2 aim);
  // Points from beside at a world point and presses twice, rests, and again, until another motion
  // or Reset.
  KuvHudTutorFinger& DoubleTap(engine::Vec2 aim);

  // This finger as the derived kind T; nullptr, with a failed check when assertIfNull, if it is not one.
  template <class T>
  T* As(bool assertIfNull = true) {
    T* derived = dynamic_cast<T*>(this);
    if (assertIfNull) Zelmo::Assert::Null(derived, &Object(), "KuvHudTutorFinger: not the kind of finger asked for");
    return derived;
  }

  bool IsMoving() const { return _bezier != nullptr; }
  bool IsPulsing() const { return _pulse != nullptr; }
  bool IsTapping() const { return _tap && _tap->IsPlaying(); }
  // Whether the picture hangs above the tip (mirrored top to bottom).
  bool HangsAbove() const { return srFinger && srFinger->flipY; }
  // The world point it was last aimed at, and the one its fingertip touches beside it.
  engine::Vec2 Aim() const { return _aim; }
  engine::Vec2 Tip() const;

 protected:
  void Update(float dt) override;

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _lerper;  // the fade

 private:
  void SetScale(float scale);
  void PointAt(engine::Vec2 aim);
  void Place(engine::Vec2 aim, bool toTheLeft, bool above);

  std::unique_ptr<Zelmo::Tween::ZBezierCurve> _bezier;
  std::unique_ptr<Zelmo::Tween::ZPingPong> _pulse;
  std::unique_ptr<Zelmo::Tween::ZTweenCircular> _circular;
  std::unique_ptr<Zelmo::Anim::CAnimations> _tap;
  std::optional<engine::Vec3> _spriteOffset;  // the picture's place from the tip as laid out
  engine::Vec2 _aim{};
};

}  // namespace Kuv
