#pragma once
// A projectile arc from one point to another, highest half way; a plain object ticked by its
// owner with Update(dt).
#include <functional>
#include <memory>

#include "core/ZObservable.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace Zelmo::Tween {

class ZTweenProjectile {
 public:
  struct LaunchEv {
    engine::Vec2 Pos;
    float LerpProgress = 0;
  };
  struct Options {
    engine::Vec2 From;
    engine::Vec2 To;
    float Duration = 0;
    float StartDelay = 0;
    float ArcHeight = 0;
    std::function<void(const LaunchEv&)> OnLaunching;  // each point of the flight
    std::function<void()> OnDone;                      // on landing
    std::function<void()> OnStart;                     // when the flight begins, after StartDelay
  };

  explicit ZTweenProjectile(Options options) : _options(std::move(options)) {}
  ZTweenProjectile(const ZTweenProjectile&) = delete;
  ZTweenProjectile& operator=(const ZTweenProjectile&) = delete;

  // Starts a flight; ignored while one is under way.
  ZTweenProjectile& Launch();
  void Update(float dt);

  // Kept for callers that watch it; the projectile never changes it.
  Generic::ZObservable<bool>& IsPlaying() { return _isPlaying; }
  bool IsLaunching() const { return _launching; }
  engine::Vec2 CurrentPosition() const { return _pos; }

 private:
  void OnProgress(float t);

  Generic::ZObservable<bool> _isPlaying{false};
  Options _options;
  bool _launching = false;
  std::unique_ptr<InterpolationFloat> _tween;
  engine::Vec2 _pos;
};

}  // namespace Zelmo::Tween
