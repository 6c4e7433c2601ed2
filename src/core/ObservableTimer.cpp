#include "core/ObservableTimer.h"

namespace Zelmo::Chrono {

void ObservableTimer::Reset() {
  _timer.emplace(_duration);
  _raise(OnReset);
}

bool ObservableTimer::UpdateTimer(float dt) {
  if (!_timer) return false;
  _timer->UpdateTimer(dt);
  float elapsed = _timer->GetCurrentTime();
  if (elapsed <= _duration) {
    // A zero-length timer ticked by 0 reports 1 rather than 0 / 0.
    _raise(Progress, _duration > 0 ? elapsed / _duration : 1.0f);
    return true;
  }
  _timer.reset();
  // Progress(1) may destroy the timer: OnDone is raised only when it is still there.
  if (_raise(Progress, 1.0f)) _raise(OnDone);
  return false;
}

}  // namespace Zelmo::Chrono
