// Preloaded into the game by scripts/killtest: kills the process with SIGKILL just before one of
// its file replacements (a rename), the worst moment for a crash, without any hook in the game.
//   KILLSHIM_AT=N      the Nth replacement of the run (counted from 1) never happens: the process
//                      dies instead; unset, nothing is killed
//   KILLSHIM_MATCH=S   counts for KILLSHIM_AT only the replacements of targets ending in S (one
//                      file: "/ktw.json")
//   KILLSHIM_LOG=F     appends each replacement's target to F, one a line, before it happens (and
//                      before a kill), so a run tells which files it replaced in which order
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<long> counted{0};

bool EndsWith(const char* text, const char* end) {
  std::size_t n = std::strlen(text), m = std::strlen(end);
  return n >= m && std::strcmp(text + n - m, end) == 0;
}

void BeforeReplacement(const char* target) {
  if (const char* log = std::getenv("KILLSHIM_LOG")) {
    int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
      dprintf(fd, "%s\n", target);
      close(fd);
    }
  }
  const char* match = std::getenv("KILLSHIM_MATCH");
  if (match && !EndsWith(target, match)) return;
  long n = ++counted;
  if (const char* at = std::getenv("KILLSHIM_AT"); at && std::atol(at) == n) raise(SIGKILL);
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  static auto real = Next<int (*)(const char*, const char*)>("rename");
  BeforeReplacement(to);
  return real(from, to);
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  BeforeReplacement(to);
  return real(fromDir, from, toDir, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static auto real = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  BeforeReplacement(to);
  return real(fromDir, from, toDir, to, flags);
}
