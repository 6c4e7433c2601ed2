#pragma once
// Math helpers and the one source of randomness of the framework. Every random operation asks
// GetRandom() for its generator: unseeded, so results differ from run to run. A test hands the
// framework a generator of its own through SetRandomGenerator (or ScopedRandomGenerator) so that
// random rules can be checked exactly.
#include <vector>

#include "engine/Math.h"

namespace Zelmo {

class IRandomGenerator {
 public:
  virtual ~IRandomGenerator() = default;
  // Uniform in [min, maxExclusive); min when the range is empty.
  virtual int Next(int min, int maxExclusive) = 0;
  // Uniform in [0, 1).
  virtual double NextDouble() = 0;
  // Uniform in [min, max], both ends included (the engine's random range).
  virtual float Range(float min, float max) = 0;
};

class MathExtensions {
 public:
  // lower when v compares below lower, upper when above upper, else v.
  template <class T>
  static T Clamp(const T& v, const T& lower, const T& upper) {
    if (v < lower) return lower;
    if (upper < v) return upper;
    return v;
  }

  // The generator every random operation uses: the one a test installed, else an unseeded one.
  static IRandomGenerator& GetRandom();
  // Installs a generator (nullptr restores the unseeded one). Not owned.
  static void SetRandomGenerator(IRandomGenerator* generator);

  // min = max: max. max < min: uniform in [max, min). max = min + 1: min or max. Otherwise
  // uniform in [min, max).
  static int RandomBetween(int min, int max);
  // count values, each uniform in [min, max), repeats allowed.
  static std::vector<int> GetRandomValue(int min, int max, int count);
  // Distinct values in [min, max) not in exceptions, in draw order. count is clamped to [0, max]
  // and to how many such values exist, so the draw always ends.
  static std::vector<int> GetUniqueRandomValue(int min, int max, int count, const std::vector<int>& exceptions = {});
  // The same in an array of the requested length (0 where fewer values exist).
  static std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, const std::vector<int>& exceptions = {});
  // count points evenly on a circle of radius around 0, starting at angle 0.
  static std::vector<engine::Vec2> GetPosInCircle(float radius, int count);
};

// Installs a generator for the lifetime of this object.
class ScopedRandomGenerator {
 public:
  explicit ScopedRandomGenerator(IRandomGenerator& generator) { MathExtensions::SetRandomGenerator(&generator); }
  ~ScopedRandomGenerator() { MathExtensions::SetRandomGenerator(nullptr); }
  ScopedRandomGenerator(const ScopedRandomGenerator&) = delete;
  ScopedRandomGenerator& operator=(const ScopedRandomGenerator&) = delete;
};

}  // namespace Zelmo
