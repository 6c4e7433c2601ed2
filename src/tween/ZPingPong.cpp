#include "tween/ZPingPong.h"

#include <algorithm>

#include "tween/Raise.h"

namespace Zelmo::Tween {

ZPingPong::ZPingPong(float from, float to, float duration, int count)
    : ZPingPong(PingPongOptions{from, to, duration, 0, count}) {}

ZPingPong::ZPingPong(float from, float to, float duration, float delay, int count)
    : ZPingPong(PingPongOptions{from, to, duration, delay, count}) {}

ZPingPong::ZPingPong(const PingPongOptions& options) : _options(options) {
  if (_options.Delay > 0) {
    _timer.emplace(_options.Delay);
    _timer->OnDone = [this] { StartLeg(); };
  } else {
    StartLeg();
  }
}

void ZPingPong::Update(float dt) {
  // Nothing of this object is touched after the tick: a callback may have destroyed it.
  if (!_done && _timer) _timer->UpdateTimer(dt);
}

void ZPingPong::StartLeg() {
  // The timer is reset rather than replaced, since this may run inside its own OnDone.
  if (_timer) {
    _timer->Reset(_options.Duration);
  } else {
    _timer.emplace(_options.Duration);
  }
  _timer->Progress = [this](float p) { OnLegProgress(p); };
  _timer->OnDone = [this] { OnLegEnd(); };
}

void ZPingPong::OnLegProgress(float progress) {
  if (Current) Current(ValueAt(_backward ? 1.0f - progress : progress));
}

void ZPingPong::OnLegEnd() {
  float end = LegEndValue();
  ++_finishedLegs;
  if (_options.Count == -1 || _finishedLegs < _options.Count) {
    if (Current) Current(end);
    _backward = !_backward;
    StartLeg();
    RaiseFromCopy(OnSwitch);
    return;
  }
  // The finished timer stays: ticking it does nothing.
  _done = true;
  if (Current) Current(end);
  RaiseFromCopy(OnDone);
}

float ZPingPong::ValueAt(float t) const {
  return _options.From + (_options.To - _options.From) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace Zelmo::Tween
