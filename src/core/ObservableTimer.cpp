#include "core/ObservableTimer.h"

namespace Zelmo::Chrono {
namespace {
// Calls a copy, so a callback may replace or clear itself while it runs.
template <class F, class... A>
void Raise(const F& callback, A... args) {
  if (!callback) return;
  F copy = callback;
  copy(args...);
}
}  // namespace

void ObservableTimer::Reset() {
  _timer.emplace(_duration);
  Raise(OnReset);
}

bool ObservableTimer::UpdateTimer(float dt) {
  if (!_timer) return false;
  _timer->UpdateTimer(dt);
  float elapsed = _timer->GetCurrentTime();
  if (elapsed <= _duration) {
    // A zero-length timer ticked by 0 reports 1 rather than 0 / 0.
    Raise(Progress, _duration > 0 ? elapsed / _duration : 1.0f);
    return true;
  }
  _timer.reset();
  Raise(Progress, 1.0f);
  Raise(OnDone);
  return false;
}

}  // namespace Zelmo::Chrono
