#include "core/Require.h"

#include <cstdio>
#include <cstdlib>

namespace Zelmo {

void Require::Fail(std::string_view fix) {
  // Straight to stderr: a test's log capture must not swallow the reason the program stops.
  std::fprintf(stderr, "[fatal] wiring fault: %.*s\n", static_cast<int>(fix.size()), fix.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace Zelmo
