#include "core/PeriodicTimer.h"

namespace Zelmo::Chrono {

PeriodicTimer::PeriodicTimer(float duration, int repeat, std::function<void()> callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
  _timer.OnDone = [this] { OnPeriodDone(); };
}

void PeriodicTimer::OnPeriodDone() {
  if (_repeat < 0 || _completed < _repeat) {
    if (_callback) _callback();
    _timer.Reset();
  }
  ++_completed;
}

}  // namespace Zelmo::Chrono
