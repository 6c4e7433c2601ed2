#pragma once
// A random generator whose draws a test chooses: Next returns the queued ints (clamped into the
// asked range and recorded with it), NextDouble and Range the queued fractions. Installed for the
// test's lifetime, so random rules can be checked exactly.
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "core/MathExtensions.h"

namespace testing_support {

class ScriptedRandom : public Zelmo::IRandomGenerator {
 public:
  ScriptedRandom() : _scope(*this) {}

  ScriptedRandom& Ints(std::vector<int> values) {
    _ints.insert(_ints.end(), values.begin(), values.end());
    return *this;
  }
  ScriptedRandom& Fractions(std::vector<double> values) {
    _fractions.insert(_fractions.end(), values.begin(), values.end());
    return *this;
  }

  int Next(int min, int maxExclusive) override {
    ranges.emplace_back(min, maxExclusive);
    int v = Pop(_ints, min);
    return maxExclusive <= min ? min : std::clamp(v, min, maxExclusive - 1);
  }
  double NextDouble() override { return Pop(_fractions, 0.0); }
  float Range(float min, float max) override { return min + (max - min) * static_cast<float>(Pop(_fractions, 0.0)); }

  // Every [min, max) asked of Next, in order.
  std::vector<std::pair<int, int>> ranges;

 private:
  template <class T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T v = queue.front();
    queue.pop_front();
    return v;
  }
  std::deque<int> _ints;
  std::deque<double> _fractions;
  Zelmo::ScopedRandomGenerator _scope;
};

}  // namespace testing_support
