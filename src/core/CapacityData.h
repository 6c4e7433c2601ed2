#pragma once
// A bounded counter (places on a counter, finished products on a tray).
namespace Zelmo {

class CapacityData {
 public:
  explicit CapacityData(int max) : CapacityData(max, 0) {}
  CapacityData(int max, int cur) : _max(max), _cur(cur), _initialCur(cur) {}
  // A copy whose starting count (for Reset) is the other's current count.
  CapacityData(const CapacityData& other) : _max(other._max), _cur(other._cur), _initialCur(other._cur) {}
  CapacityData& operator=(const CapacityData&) = default;

  int Max() const { return _max; }
  int Cur() const { return _cur; }
  float DecimalPercentage() const { return static_cast<float>(_cur) / static_cast<float>(_max); }
  float Percentage() const { return DecimalPercentage() * 100.0f; }
  bool IsAny() const { return _cur > 0; }
  bool IsFull() const { return _cur == _max; }

  // One more; false (and no change) when full.
  bool Add() {
    if (_cur == _max) return false;
    ++_cur;
    return true;
  }
  // One fewer, never below 0; true when there was at least one.
  bool Remove() {
    bool hadAny = _cur >= 1;
    _cur = _cur - 1 > 0 ? _cur - 1 : 0;
    return hadAny;
  }
  // Back to the starting count.
  void Reset() { _cur = _initialCur; }

  bool operator==(const CapacityData& o) const { return _max == o._max && _cur == o._cur; }

 private:
  int _max;
  int _cur;
  int _initialCur;
};

}  // namespace Zelmo
