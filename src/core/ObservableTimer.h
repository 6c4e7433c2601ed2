#pragma once
// A count-up timer that reports its progress (the fraction elapsed) after each tick and raises
// OnDone once when a tick passes the duration. Running from creation; finished after that tick;
// Reset starts it again from 0. A tick that lands exactly on the duration reports 1 and keeps
// running. The running timer is dropped before Progress(1) and OnDone, so either may Reset.
#include <functional>
#include <optional>

#include "core/RaiseGuard.h"
#include "core/Timer.h"

namespace Zelmo::Chrono {

class ObservableTimer {
 public:
  std::function<void(float)> Progress;  // fraction done after each tick
  std::function<void()> OnDone;         // once, when the time is up
  std::function<void()> OnReset;        // each time the timer (re)starts

  explicit ObservableTimer(float duration) : _duration(duration) { Reset(); }

  // Stores the new duration and starts again.
  void Reset(float duration) {
    _duration = duration;
    Reset();
  }
  // Starts again from 0 with the stored duration, then raises OnReset.
  void Reset();
  // Advances by dt seconds. True while running; false on the finishing tick and after it.
  bool UpdateTimer(float dt);

  bool IsRunning() const { return _timer.has_value(); }
  float Duration() const { return _duration; }
  // Seconds elapsed in the running cycle (0 when finished).
  float Elapsed() const { return _timer ? _timer->GetCurrentTime() : 0.0f; }

 private:
  std::optional<Timer> _timer;
  float _duration = 0;
  Generic::RaiseGuard _raise;  // a callback may reset, replace or destroy the timer
};

}  // namespace Zelmo::Chrono
