#pragma once
// Less used movers, each a plain object ticked by its owner with Update(dt): a point going round
// a circle, a drift with a sideways wave, and a projectile arc.
#include <functional>
#include <memory>

#include "core/ZObservable.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace engine {
struct Time;
}

namespace Zelmo::Tween {

class ZTweenCircular {
 public:
  struct Options {
    float Radius = 0;
    float Speed = 1;  // radians per second
    engine::Vec2 InitPos{0, 0};
  };

  std::function<void(engine::Vec2)> OnLerp;  // each point

  explicit ZTweenCircular(const Options& options) : _options(options) {}
  ZTweenCircular(engine::Vec2 initPos, float radius, float speed) : _options{radius, speed, initPos} {}
  ZTweenCircular(float radius, float speed) : _options{radius, speed, {0, 0}} {}

  // Turns by Speed x dt and reports the point InitPos + Radius x (cos, sin).
  void Update(float dt);

 private:
  Options _options;
  float _angle = 0;  // radians
};

class ZTweenWavy {
 public:
  enum class Direction : int { Horizontal = 0, Vertical = 1 };
  struct Options {
    Direction Dir = Direction::Horizontal;
    float Magnitude = 0.01f;
    float Frequency = 5;
    float Speed = 0;                    // units per second along Dir
    std::function<engine::Vec2()> Pos;  // the current position
  };

  std::function<void(engine::Vec2)> CurPos;  // each new position

  // The wave's phase follows the engine's time since start, read from clock.
  ZTweenWavy(Options options, const engine::Time& clock)
      : _options(std::move(options)), _direction(static_cast<int>(_options.Dir)), _clock(&clock) {}

  // Moves along the direction by Speed x dt and across it by sin(time x Frequency) x Magnitude.
  void Update(float dt);

 private:
  Options _options;
  int _direction;
  const engine::Time* _clock;
};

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
