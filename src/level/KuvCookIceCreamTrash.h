#pragma once
// The trash can that pops up from below the screen when an ice cream is thrown away: it rises,
// bounces once with a sound, sinks out of sight and then reports the throw as done. Its
// positions follow the render camera, so it stays just below the screen on every shape.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/SpriteRenderer.h"
#include "tween/Interpolations.h"
#include "tween/ZPingPong.h"

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KuvCookIceCreamTrash : public engine::Component {
 public:
  static constexpr float kMoveDuration = 0.25f;
  static constexpr float kBounceLeg = 0.15f;

  std::string sfxTrashed;                      // designer-set
  engine::SpriteRenderer* srBounds = nullptr;  // designer-set: the can's picture

  virtual ~KuvCookIceCreamTrash() = default;
  // Rise, bounce, fall, then onDone. A new throw replaces a running one; only its own completion
  // is reported.
  virtual void OnTrash(std::function<void()> onDone);
  virtual void Init(KuvCookIceCreamController& gc);

  // Just out of sight below the screen, and 70 % of the can showing above the bottom edge.
  engine::Vec3 HidePos() const;
  engine::Vec3 ShowPos() const;
  // A throw is under way.
  bool IsBusy() const { return _isThrowing; }

  void Update(float dt) override;
  // Between throws the can stays just below the screen's edge, wherever a resize puts it.
  void LateUpdate(float dt) override;

 private:
  void Rise(std::function<void()> onDone);
  void Bounce(std::function<void()> onDone);
  void Fall(std::function<void()> onDone);
  void MoveBetween(float fromY, float toY, std::function<void()> onDone);

  KuvCookIceCreamController* _gc = nullptr;
  std::unique_ptr<Zelmo::Tween::ZPingPong> _pingPong;
  float _initScale = 1;
  ISceneAudioController* _sfx = nullptr;
  float _initX = 0;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  bool _isThrowing = false;
};

}  // namespace Kuv::Cook
