#pragma once
// The menu's big play button: it turns, grows and fades in after the title, then shakes now and
// then to invite a tap. Taps count only once its first entry has ended.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Pointer.h"
#include "tween/Interpolations.h"
#include "tween/KuvPulser.h"
#include "tween/ZSmoothPingPong.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::Cook::IceCream {

class KTWMenuController;

class KTWMenuBtnPlay : public engine::Component, public engine::IPointerClickHandler {
 public:
  // Quick, so that Play answers within a second of the menu's first frame (after the title).
  static constexpr float kEntryDuration = 0.2f, kEntryDelay = 0.1f;
  static constexpr float kShakeDelay = 1.5f, kShakeLeg = 0.3f;

  engine::SpriteRenderer* srBtn = nullptr;  // designer-set
  float shakeRotation = 5;                  // degrees of the idle shake

  // Keeps the controller and hides the button.
  void Init(KTWMenuController& menuController);
  // Shows the button and plays its entry; then the pulse, taps allowed, the idle shake, onDone.
  void Animate(std::function<void()> onDone);
  // Transparent, turned to the entry's first angle.
  void ResetAnimation();
  bool CanTap() const { return _canTap; }
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  void ApplyEntry(float t);
  void StartShake();
  void SetAlpha(float alpha);

  KTWMenuController* _menuController = nullptr;
  bool _canTap = false;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  std::unique_ptr<KuvPulser> _pulser;
  std::optional<Zelmo::Tween::ZSmoothPingPong> _pingPong;  // started again in place at each round
  float _fromRot = 20;
};

}  // namespace Kuv::Cook::IceCream
