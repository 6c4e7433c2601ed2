#pragma once
// One figure of a whole-program benchmark on one line, tab-separated, so that scripts/bench can
// gather the figures of every benchmark into one table: the figure, what was measured, its goal,
// and how it was measured.
#include <cstdio>
#include <string>

namespace bench {

// A number through a printf format ("%.3f s").
inline std::string Fixed(double value, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

inline void Report(const std::string& figure, const std::string& measured, const std::string& goal,
                   const std::string& detail = {}) {
  std::printf("%s\t%s\t%s\t%s\n", figure.c_str(), measured.c_str(), goal.c_str(), detail.c_str());
  std::fflush(stdout);
}

}  // namespace bench
