#pragma once
// Tells a double tap from single taps: a tap within the window after the previous one is a double
// tap. Time comes from the engine's unscaled clock, so a paused game or a fixed headless frame
// step measures taps as a device would.
#include <vector>

namespace engine {
struct Time;
}

namespace Kuv {

class KuvDoubleTapChecker {
 public:
  // windowMs: the most milliseconds between the two taps of a double tap. The clock outlives it.
  KuvDoubleTapChecker(double windowMs, const engine::Time& clock) : _msFromLast(windowMs), _clock(&clock) {}

  // Records a tap; true when it completes a double tap (which is then forgotten, so three quick
  // taps give false, true, false).
  bool Tap();
  // Forgets every tap.
  void Clear() { _taps.clear(); }

 private:
  double NowMs() const;

  std::vector<double> _taps;  // ms on the clock
  double _msFromLast;         // the window
  const engine::Time* _clock;
};

}  // namespace Kuv
