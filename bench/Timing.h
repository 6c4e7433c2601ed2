#pragma once
// Timing helpers the benchmarks share: processor time, the median, and the comparison of our
// drawing with plain SDL2 in interleaved rounds.
#include <time.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace bench {

// Processor time of the whole process (OpenGL's llvmpipe rasterises on threads of its own): on a
// shared machine it varies far less than the wall clock.
inline double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double SecondsPerRun(int runs, const std::function<void()>& run) {
  double start = ProcessSeconds();
  for (int i = 0; i < runs; ++i) run();
  return (ProcessSeconds() - start) / runs;
}

// The value at a fraction p of the sorted values (0.5: the median); 0 for none.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}
inline double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

struct Comparison {
  double ratio = 0;  // median of the rounds' ours / limit
  double ours = 0;   // median seconds a frame
  double limit = 0;
  std::string HowMeasured(int rounds) const {
    return Fixed(ours * 1e3, "ours %.3f ms") + Fixed(limit * 1e3, " vs %.3f ms") + " cpu a frame, median of " +
           std::to_string(rounds) + " rounds of ours-limit-limit-ours";
  }
};

// Both sides run `frames` times per leg in rounds of ours, limit, limit, ours, so a busy machine
// slows both alike and neither side always runs first; a warm-up leg of each goes first (uploads,
// first sort, warm caches).
inline Comparison CompareInRounds(int rounds, int frames, const std::function<void()>& ours,
                                  const std::function<void()>& limit) {
  SecondsPerRun(frames, ours);
  SecondsPerRun(frames, limit);
  std::vector<double> ratios, oursTimes, limitTimes;
  for (int r = 0; r < rounds; ++r) {
    double a = SecondsPerRun(frames, ours), b = SecondsPerRun(frames, limit);
    b += SecondsPerRun(frames, limit);
    a += SecondsPerRun(frames, ours);
    oursTimes.push_back(a / 2);
    limitTimes.push_back(b / 2);
    ratios.push_back(a / b);
  }
  return {Median(ratios), Median(oursTimes), Median(limitTimes)};
}

}  // namespace bench
