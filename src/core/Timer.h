#pragma once
// Count-up timers that their owner advances with the frame's elapsed seconds; nothing here ticks
// itself, so pausing is simply not calling UpdateTimer.
#include <algorithm>

namespace Zelmo::Chrono {

struct TimerData {
  float Max = 0;         // length in seconds
  float Cur = 0;         // seconds elapsed
  float Multiplier = 1;  // factor applied to every tick

  TimerData() = default;
  explicit TimerData(float max) : Max(max) {}
  TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}
};

class Timer {
 public:
  // The timer keeps its own copy of data.
  explicit Timer(const TimerData& data) : _data(data) {}
  explicit Timer(int max) : _data(static_cast<float>(max)) {}
  explicit Timer(float max) : _data(max) {}

  // Cur += Multiplier * dt. True while Cur <= Max (running), false once past it. Cur is not capped.
  bool UpdateTimer(float dt) {
    _data.Cur += _data.Multiplier * dt;
    return _data.Cur <= _data.Max;
  }
  void Reset() { _data.Cur = 0; }
  // Gives t seconds back: Cur = clamp(Cur - t, 0, Max).
  void AddTime(float t) { _data.Cur = std::clamp(_data.Cur - t, 0.0f, std::max(_data.Max, 0.0f)); }
  float GetCurrentTime() const { return _data.Cur; }
  // Seconds remaining; negative after an overrun.
  float GetDeltaTime() const { return _data.Max - _data.Cur; }
  // Fraction elapsed; above 1 after an overrun.
  float GetPercentage() const { return _data.Cur / _data.Max; }

  const TimerData& Data() const { return _data; }
  TimerData& Data() { return _data; }

 private:
  TimerData _data;
};

}  // namespace Zelmo::Chrono
