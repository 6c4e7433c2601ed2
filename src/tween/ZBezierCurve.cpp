/*
 * Two optional timers run in turn, delay then movement, and an emptied one marks its phase as
 * over; the movement's elapsed share picks the curve point.
 */
#include "tween/ZBezierCurve.h"

namespace Zelmo::Tween {

ZBezierCurve::ZBezierCurve(engine::Vec2 from, engine::Vec2 to, engine::Vec2 control, float duration, float delay)
    : _control(control), _from(from), _to(to), _timer(duration), _delay(delay) {}

bool ZBezierCurve::Update(float dt) {
  if (_delay) {
    if (_delay->UpdateTimer(dt)) return true;
    _delay.reset();
    // The curve must survive this callback, since _timer is read right after it.
    if (OnStart) OnStart();
  }
  if (!_timer) return false;
  if (!_timer->UpdateTimer(dt)) {
    // Dropped before the callbacks so that OnDone may destroy this curve.
    _timer.reset();
    if (Time) Time(1.0f);
    if (Cur) Cur(_to);
    _raise(OnDone);
    return false;
  }
  float duration = _timer->Data().Max;
  float p = duration > 0 ? _timer->GetCurrentTime() / duration : 1.0f;
  if (Time) Time(p);
  // From (0,0) to (2,0) with control (1,2), p = 0.5 gives (1,1): the path bends towards the
  // control point without reaching it.
  if (Cur) Cur(Quadratic(_from, _control, _to, p));
  return true;
}

}  // namespace Zelmo::Tween
