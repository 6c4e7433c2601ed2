#pragma once
// The in-game pointing finger: it taps a spot with its frames played back and forth, or pulses
// over a spot in pairs with a rest between, for a double tap. Its object stands on the fingertip;
// the picture hangs below and to the right of it, and is mirrored to hang above when hanging
// below would leave the view, and to the left when the tip is past the left third, so the hand
// stays on the screen and clear of the labels beside a target on its right (the candy jar's
// count). It points from beside: the tip stops standOff short of the point it is aimed at, on the
// hand's side, so the hand covers none of what it shows. Its owner aims it; it hides itself at
// Init.
#include <memory>
#include <optional>
#include <vector>

#include "core/ObservableTimer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "tween/CAnimations.h"
#include "tween/ZPingPong.h"

namespace Kuv::Cook::IceCream {

class KCICGameTutorFinger : public engine::Component {
 public:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseSeconds = 0.1f;  // per swing
  static constexpr int kPulseSwings = 4;        // two presses
  static constexpr float kRestSeconds = 0.8f;
  // The viewport fraction past which the picture is mirrored to the left.
  static constexpr float kFlipRightOf = 1.0f / 3;

  // designer-set
  engine::SpriteRenderer* srFinger = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> sprTap;  // the frames of the tapping finger
  float standOff = 0;                                   // world units between the point aimed at and the fingertip

  void Init();
  KCICGameTutorFinger& Show();
  KCICGameTutorFinger& Hide();
  // Taps at a world point until hidden or aimed again.
  void Tap(engine::Vec2 pos);
  // Presses twice at a world point, rests, and again, until hidden or aimed again.
  void DoubleTap(engine::Vec2 pos);
  void ResetDoubleTap();

  bool IsTapping() const { return _animController && _animController->IsPlaying(); }
  bool IsDoubleTapping() const { return _pulse || _delay; }
  // Whether the picture hangs above the tip (mirrored top to bottom).
  bool HangsAbove() const { return srFinger && srFinger->flipY; }
  // The world point it was last aimed at, and the one its fingertip touches beside it.
  engine::Vec2 Aim() const { return _aim; }
  engine::Vec2 Tip() const;

  void Update(float dt) override;

 private:
  void MoveTo(engine::Vec2 pos);
  void Place(engine::Vec2 aim, bool toTheLeft, bool above);
  void StartPulse();
  void SetScale(float scale);

  std::unique_ptr<Zelmo::Anim::CAnimations> _animController;
  std::optional<Zelmo::Anim::AnimData> _animData;
  std::unique_ptr<Zelmo::Tween::ZPingPong> _pulse;
  std::unique_ptr<Zelmo::Chrono::ObservableTimer> _delay;
  engine::Vec3 _spriteOffset{};  // the picture's place from the tip as laid out
  engine::Vec2 _aim{};
};

}  // namespace Kuv::Cook::IceCream
