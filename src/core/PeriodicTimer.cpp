/*
 * Repeats a one-shot timer by restarting it from its own OnDone; skipping that restart ends it.
 */
#include "core/PeriodicTimer.h"

namespace Zelmo::Chrono {

PeriodicTimer::PeriodicTimer(float duration, int repeat, std::function<void()> callback)
    : _callback(std::move(callback)), _timer(duration), _repeat(repeat) {
  _timer.OnDone = [this] { OnPeriodDone(); };
}

void PeriodicTimer::OnPeriodDone() {
  bool fires = _repeat < 0 || _completed < _repeat;
  // Counts the silent last period too: with repeat 2, _completed ends at 3.
  ++_completed;
  if (!fires) return;
  _timer.Reset();
  // Last: the callback may destroy this timer.
  _raise(_callback);
}

}  // namespace Zelmo::Chrono
