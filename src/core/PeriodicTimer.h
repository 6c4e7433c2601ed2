#pragma once
// Calls back once every duration. With repeat n >= 0 the callback fires n times, then the timer
// finishes silently one duration later; a negative repeat fires for ever. Advanced by its owner.
// Not copyable or movable: its inner timer calls back into this object.
#include <functional>

#include "core/ObservableTimer.h"

namespace Zelmo::Chrono {

class PeriodicTimer {
 public:
  PeriodicTimer(float duration, int repeat, std::function<void()> callback);
  PeriodicTimer(float duration, std::function<void()> callback) : PeriodicTimer(duration, -1, std::move(callback)) {}
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  // Ticks the inner timer; false once it has finished for good.
  bool Update(float dt) { return _timer.UpdateTimer(dt); }

  int Completed() const { return _completed; }
  bool IsRunning() const { return _timer.IsRunning(); }

 private:
  void OnPeriodDone();

  std::function<void()> _callback;
  Generic::RaiseGuard _raise;
  ObservableTimer _timer;
  int _repeat;
  int _completed = 0;
};

}  // namespace Zelmo::Chrono
