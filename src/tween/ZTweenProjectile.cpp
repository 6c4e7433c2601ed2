#include "tween/ZTweenProjectile.h"

#include "tween/Raise.h"

namespace Zelmo::Tween {

ZTweenProjectile& ZTweenProjectile::Launch() {
  if (_launching) return *this;
  _launching = true;
  // Made idle and started once the callbacks are in place, so that OnStart is raised also when
  // there is no start delay.
  auto timing = std::make_shared<Timing>(_options.Duration, _options.StartDelay);
  _tween = std::make_unique<InterpolationFloat>(timing, 0.0f, 1.0f, false);
  _tween->OnLerp = [this](float t) { OnProgress(t); };
  _tween->OnStart = [this] { RaiseFromCopy(_options.OnStart); };
  _tween->OnDone = [this] {
    _launching = false;
    RaiseFromCopy(_options.OnDone);
  };
  _tween->Start();
  return *this;
}

void ZTweenProjectile::Update(float dt) {
  if (_tween) _tween->Run(dt);
}

void ZTweenProjectile::OnProgress(float t) {
  float arc = (1.0f - 4.0f * (t - 0.5f) * (t - 0.5f)) * _options.ArcHeight;
  _pos = engine::Vec2::Lerp(_options.From, _options.To, t) + engine::Vec2(0, arc);
  if (_options.OnLaunching) _options.OnLaunching(LaunchEv{_pos, t});
}

}  // namespace Zelmo::Tween
