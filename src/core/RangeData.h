#pragma once
// Value types designers set in configuration assets: a float range with a random pick, and the
// duration and delay of a timed effect.
namespace Zelmo {

struct RangeData {
  float min = 0;
  float max = 0;

  RangeData() = default;
  explicit RangeData(float value) : min(value), max(value) {}
  RangeData(float min_, float max_) : min(min_), max(max_) {}

  // Uniform in [min, max), or max when the ends are approximately equal. The first pick clamps
  // the ends into [0, 1000] (max no lower than min) and keeps them so.
  float GetRand();

  template <class V>
  void Fields(V& v) {
    v("min", min);
    v("max", max);
  }

 private:
  void ClampEnds();
  bool _clamped = false;
};

struct TimeData {
  RangeData duration;
  RangeData delay;

  TimeData() = default;
  explicit TimeData(float duration_) : duration(duration_), delay(0) {}
  TimeData(float duration_, float delay_) : duration(duration_), delay(delay_) {}
  explicit TimeData(RangeData duration_) : duration(duration_), delay(0) {}
  TimeData(RangeData duration_, RangeData delay_) : duration(duration_), delay(delay_) {}

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("delay", delay);
  }
};

}  // namespace Zelmo
