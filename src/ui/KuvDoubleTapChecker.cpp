/*
 * Keeps at most one earlier tap, which the next tap uses up whether or not it came in time.
 */
#include "ui/KuvDoubleTapChecker.h"

#include "engine/Time.h"

namespace Kuv {

double KuvDoubleTapChecker::NowMs() const { return _clock->unscaledTime * 1000.0; }

bool KuvDoubleTapChecker::Tap() {
  double now = NowMs();
  if (!_taps.empty()) {
    double since = now - _taps.back();
    _taps.clear();
    // A gap equal to the window is already too long.
    if (since < _msFromLast) return true;
  }
  _taps.push_back(now);
  return false;
}

}  // namespace Kuv
