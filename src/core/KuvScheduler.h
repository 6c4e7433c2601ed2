#pragma once
// A repeating timer: OnReset fires once every period while ticked; the surplus of each period is
// discarded. Ticked by its owner with Tick(dt).
#include <functional>

#include "core/ObservableTimer.h"

namespace Kuv {

class KuvScheduler {
 public:
  std::function<void()> OnReset;  // once per period

  explicit KuvScheduler(float period) : _timer(period), _period(period) {
    _timer.OnDone = [this] {
      _timer.Reset(_period);
      // From a copy: OnReset may destroy this scheduler.
      if (auto onReset = OnReset) onReset();
    };
  }
  // The timer calls back into this object.
  KuvScheduler(const KuvScheduler&) = delete;
  KuvScheduler& operator=(const KuvScheduler&) = delete;

  void Tick(float dt) { _timer.UpdateTimer(dt); }

 private:
  Zelmo::Chrono::ObservableTimer _timer;
  float _period;
};

}  // namespace Kuv
