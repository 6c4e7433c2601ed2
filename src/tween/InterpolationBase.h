#pragma once
// A tween of one value of type T from _from to _to over the duration of a Timing, after its delay,
// with its easing curve, optionally repeating. A plain object: its owner calls Run(dt) once per
// frame with the frame's seconds and applies the values it gets in OnLerp. Not calling Run pauses
// it; forgetting it drops it. OnDone may destroy the tween (nothing of it is touched afterwards).
//
//   Run(dt) returns true while the tween is running and a value was applied. It returns false
//   during the delay, on the tick that ends the delay (which raises OnStart and applies nothing),
//   on the finishing tick (which applies exactly _to, then raises OnDone) and ever after.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "core/RaiseGuard.h"
#include "core/Timer.h"
#include "core/ZObservable.h"
#include "engine/Math.h"
#include "tween/Easing.h"
#include "tween/Timing.h"

namespace Zelmo::Tween {

template <class T>
class InterpolationBase {
 public:
  std::function<void(T)> OnLerp;  // each new value

  InterpolationBase(const InterpolationBase&) = delete;
  InterpolationBase& operator=(const InterpolationBase&) = delete;
  virtual ~InterpolationBase() = default;

  // The eased progress x 100, truncated towards zero; below 0 or above 100 on overshooting curves.
  Generic::ZObservable<int>& Percent() { return _percent; }
  // The eased progress (not clamped): what Lerp reads.
  Generic::ZObservable<float>& Time() { return _time; }

  std::function<void()> OnDone;   // once, when the last run ends
  std::function<void()> OnStart;  // when a run begins after its delay (at once without delay)

  // (Re)starts from the beginning, from any state; reads the shared Timing again.
  void Start() {
    _repeats = 0;
    _timer.emplace(_timing->dur);
    _delay.reset();
    if (_timing->dly > 0) {
      _delay.emplace(_timing->dly);
    } else {
      _raise(OnStart);
    }
  }

  // Ticks by dt seconds and applies the new value; see the header comment for the result.
  bool Run(float dt) {
    if (!Tick(dt)) return false;
    if (OnLerp) OnLerp(Lerp());
    if (_timer) return true;
    _raise(OnDone);
    return false;
  }

  bool IsRunning() const { return _timer.has_value(); }
  bool IsDelayed() const { return _delay.has_value(); }
  const std::shared_ptr<Timing>& GetTiming() const { return _timing; }

 protected:
  // A missing Timing counts as an instant one.
  InterpolationBase(std::shared_ptr<Timing> timing, T from, T to, bool autoPlay)
      : _from(std::move(from)),
        _to(std::move(to)),
        _timing(timing ? std::move(timing) : std::make_shared<Timing>(0.0f)) {
    if (autoPlay) Start();
  }

  // The value of T for the current Time.
  virtual T Lerp() const = 0;
  // Time clamped to [0, 1]: overshooting curves stop at _from or _to in the applied value.
  float ClampedTime() const { return engine::Clamp01(_time.Value()); }

  T _from;
  T _to;

 private:
  // One tick; true when it yields a value to apply.
  bool Tick(float dt) {
    if (_delay) {
      if (_delay->UpdateTimer(dt)) return false;
      // The delay's surplus is discarded: the run starts on the next tick.
      _delay.reset();
      _raise(OnStart);
      return false;
    }
    if (!_timer) return false;
    if (!_timer->UpdateTimer(dt) && !NextRun()) {
      Finish();
      return true;
    }
    float elapsed = _timer->GetCurrentTime();
    float progress = _timing->dur > 0 ? elapsed / _timing->dur : 1.0f;
    Report(CEasings::GetEasing(progress, _timing->easing));
    return true;
  }

  // After a run has passed its duration: sets up the next run, or returns false when none follows.
  // The time beyond the duration is discarded.
  bool NextRun() {
    int repeat = _timing->repeat;
    if (repeat == 0) return false;
    if (repeat < 0) {
      Start();
      return true;
    }
    if (++_repeats > repeat) return false;
    _timer->Reset();
    return true;
  }

  void Finish() {
    _timer.reset();
    Report(1.0f);
  }

  void Report(float eased) {
    _time.Next(eased);
    _percent.Next(static_cast<int>(eased * 100.0f));
  }

  Generic::RaiseGuard _raise;  // OnDone may destroy the tween
  Generic::ZObservable<int> _percent{0};
  Generic::ZObservable<float> _time{0.0f};
  std::optional<Chrono::Timer> _timer;  // none before the first start and after the end
  std::shared_ptr<Timing> _timing;      // shared with whoever made it
  std::optional<Chrono::Timer> _delay;  // none unless a delay is pending
  int _repeats = 0;
};

}  // namespace Zelmo::Tween
