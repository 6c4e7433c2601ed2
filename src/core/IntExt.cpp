/*
 * Stateless integer helpers for nearest values, time texts, powers of two and weighted picks. Only
 * the weighted pick depends on anything outside, the generator behind MathExtensions.
 */
#include "core/IntExt.h"

#include <cstdlib>
#include <numeric>

#include "core/MathExtensions.h"

namespace Zelmo {

int IntExt::GetNearestPointi(int candidate, const std::vector<int>& list) {
  int best = 0;
  long long bestDistance = -1;
  for (int v : list) {
    // Widened before subtracting, as the distance between two far-apart ints may not fit an int.
    long long distance = std::llabs(static_cast<long long>(v) - candidate);
    if (bestDistance < 0 || distance < bestDistance) {
      best = v;
      bestDistance = distance;
    }
  }
  return best;
}

std::string IntExt::SecToClockDigit(int sec) {
  int minutes = (sec % 3600) / 60;
  int seconds = sec % 60;
  std::string digits = std::to_string(std::abs(seconds));
  if (digits.size() < 2) digits.insert(0, "0");
  return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + digits;
}

std::string IntExt::SecToReadableTime(int sec) {
  std::string out;
  int withinHour = sec % 3600;
  if (withinHour >= 60) out += std::to_string(withinHour / 60) + "m ";
  if (sec % 60 > 0) out += std::to_string(sec % 60) + "s";
  return out;
}

int IntExt::PrevPowerOfTwo(int v) {
  if (v < 3) return 0;
  int power = 1;
  while (power * 2 < v && power <= (1 << 29)) power *= 2;
  return power;
}

int IntExt::GetRandomIdxByWeights(const std::vector<int>& weights) {
  int total = std::accumulate(weights.begin(), weights.end(), 0);
  int r = total == 0 ? 1 : MathExtensions::RandomBetween(0, total) + 1;
  int running = 0;
  // The first running sum to reach r wins. With weights 2, 0, 3, r is 1 to 5: 1 and 2 pick index
  // 0, 3 to 5 pick index 2.
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running >= r) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace Zelmo
