#pragma once
// A value that swings between From and To, one leg of Duration seconds at a time, after an
// optional delay. A plain object ticked by its owner with Update(dt). Any callback may destroy it.
//
// Per leg, Current gets From + (To - From) * t for the leg's progress (t runs 1 -> 0 on a backward
// leg). A leg needs a tick past its duration to end; that tick reports the leg's end value from
// the timer's final progress, then again either with the switch (direction flips, the next leg
// starts, OnSwitch) or with the finish (OnDone). Count is the number of legs: -1 never ends,
// 2 is there and back, and 0, 1 or any other negative value give one leg.
#include <functional>
#include <optional>

#include "core/ObservableTimer.h"

namespace Zelmo::Tween {

struct PingPongOptions {
  float From = 0;
  float To = 0;
  float Duration = 0;  // seconds per leg
  float Delay = 0;     // seconds before the first leg
  int Count = -1;      // number of legs; -1: endless
};

class ZPingPong {
 public:
  std::function<void(float)> Current;  // each value
  std::function<void()> OnDone;        // after the last leg
  std::function<void()> OnSwitch;      // after each change of direction

  ZPingPong(float from, float to, float duration, int count);
  ZPingPong(float from, float to, float duration, float delay, int count);
  explicit ZPingPong(const PingPongOptions& options);
  // The timer calls back into this object.
  ZPingPong(const ZPingPong&) = delete;
  ZPingPong& operator=(const ZPingPong&) = delete;

  // Ticks the delay or the running leg; nothing once finished.
  void Update(float dt);

  bool IsDone() const { return _done; }
  const PingPongOptions& Options() const { return _options; }

 private:
  void StartLeg();
  void OnLegProgress(float progress);
  void OnLegEnd();
  float ValueAt(float t) const;
  float LegEndValue() const { return _backward ? _options.From : _options.To; }

  PingPongOptions _options;
  int _finishedLegs = 0;
  bool _backward = false;                         // false: towards To
  std::optional<Chrono::ObservableTimer> _timer;  // the delay, then the legs; reused by Reset
  bool _done = false;
};

}  // namespace Zelmo::Tween
