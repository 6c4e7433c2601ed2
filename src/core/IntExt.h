#pragma once
// Integer helpers, including the clock texts the game shows.
#include <string>
#include <vector>

namespace Zelmo {

class IntExt {
 public:
  // each(0) ... each(n - 1); nothing when n <= 0.
  template <class F>
  static void Loop(int n, F&& each) {
    for (int i = 0; i < n; ++i) each(i);
  }
  // each(n - 1) ... each(0); nothing when n <= 0.
  template <class F>
  static void LoopReverse(int n, F&& each) {
    for (int i = n - 1; i >= 0; --i) each(i);
  }
  // The value nearest to candidate; the earliest on ties; 0 for an empty list.
  static int GetNearestPointi(int candidate, const std::vector<int>& list);
  static int Flip(int i) { return -i; }
  // lower <= v <= upper.
  static bool IsWithin(int v, int lower, int upper) { return lower <= v && v <= upper; }
  // "M:SS" with the whole minutes of sec mod 3600 (hours dropped): 125 gives 2:05.
  static std::string SecToClockDigit(int sec);
  // "Mm " when the minutes of sec mod 3600 are at least one, then "Ss" when seconds remain:
  // 125 gives "2m 5s", 120 gives "2m ", 45 gives "45s", 0 gives "".
  static std::string SecToReadableTime(int sec);
  // The largest power of two strictly below v for v >= 3; 0 otherwise.
  static int PrevPowerOfTwo(int v);
  static bool IsPowerOfTwo(int x) { return x != 0 && (x & (x - 1)) == 0; }
  static int Add(int i, int d) { return i + d; }
  static bool IsEven(int i) { return (i & 1) == 0; }
  static bool IsOdd(int i) { return (i & 1) != 0; }
  // A random index, each with a chance in proportion to its weight; 0 when none can be chosen.
  static int GetRandomIdxByWeights(const std::vector<int>& weights);
};

}  // namespace Zelmo
