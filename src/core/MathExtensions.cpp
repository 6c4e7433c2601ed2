/*
 * Supplies the framework's random numbers and the draws built on them, plus evenly spaced points
 * on a circle. The draws go through GetRandom, which returns the installed generator or else one
 * belonging to the calling thread, so installing a generator redirects them all at once. The
 * installed pointer is shared by all threads and not owned: the generator must outlive its
 * installation.
 */
#include "core/MathExtensions.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Zelmo {
namespace {

class UnseededGenerator : public IRandomGenerator {
 public:
  UnseededGenerator() : _engine(std::random_device{}()) {}
  int Next(int min, int maxExclusive) override {
    // An empty range has to return here, because the distribution requires a lower bound no
    // greater than its upper one.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
  }
  double NextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }
  float Range(float min, float max) override {
    if (max < min) std::swap(min, max);
    // Both ends included: scale a draw over the closed unit interval.
    double u = static_cast<double>(_engine() - _engine.min()) / static_cast<double>(_engine.max() - _engine.min());
    return static_cast<float>(min + (max - min) * u);
  }

 private:
  std::mt19937 _engine;
};

IRandomGenerator* g_installed = nullptr;

}  // namespace

IRandomGenerator& MathExtensions::GetRandom() {
  if (g_installed) return *g_installed;
  thread_local UnseededGenerator generator;
  return generator;
}

void MathExtensions::SetRandomGenerator(IRandomGenerator* generator) { g_installed = generator; }

int MathExtensions::RandomBetween(int min, int max) {
  if (min == max) return max;
  if (max < min) return GetRandom().Next(max, min);
  // Adjacent bounds are both included: for 0 and 1 the exclusive limit becomes 2. A wider pair
  // such as 0 and 5 yields 0 to 4.
  if (max == min + 1) return GetRandom().Next(min, max + 1);
  return GetRandom().Next(min, max);
}

std::vector<int> MathExtensions::GetRandomValue(int min, int max, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(GetRandom().Next(min, max));
  return values;
}

std::vector<int> MathExtensions::GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions) {
  count = Clamp(count, 0, std::max(max, 0));
  // Without this bound a request for more values than exist would draw for ever.
  std::vector<int> excluded;
  for (int e : exceptions)
    if (e >= min && e < max && std::find(excluded.begin(), excluded.end(), e) == excluded.end()) excluded.push_back(e);
  // With min 0, max 5 and exceptions 1, 1, 9, only 1 is excluded, and once, leaving 4 values; a
  // count of 10 is clamped to 5 above and to 4 below.
  long long available = std::max(0LL, static_cast<long long>(max) - min - static_cast<long long>(excluded.size()));
  count = static_cast<int>(std::min<long long>(count, available));

  std::vector<int> values;
  while (static_cast<int>(values.size()) < count) {
    int v = GetRandom().Next(min, max);
    bool taken = std::find(values.begin(), values.end(), v) != values.end() ||
                 std::find(exceptions.begin(), exceptions.end(), v) != exceptions.end();
    if (!taken) values.push_back(v);
  }
  return values;
}

std::vector<int> MathExtensions::GetUniqueRandomValueArr(int min, int max, int count,
                                                         const std::vector<int>& exceptions) {
  std::vector<int> values = GetUniqueRandomValue(min, max, count, exceptions);
  // Pads with zeros up to the requested count, so a 0 in the result can be filler or a drawn
  // value.
  values.resize(static_cast<std::size_t>(std::max(count, 0)), 0);
  return values;
}

std::vector<engine::Vec2> MathExtensions::GetPosInCircle(float radius, int count) {
  std::vector<engine::Vec2> points;
  for (int i = 0; i < count; ++i) {
    float angle = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

}  // namespace Zelmo
