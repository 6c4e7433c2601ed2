// Preloaded into the game by the damaged-folder test (LD_PRELOAD): opening the one path named in
// ICECREAM_FAIL_OPEN ("PATH:ERRNO") with open(), which the game reads and writes its files with,
// fails with that error number, as the system may refuse a file for a while (no permission, too
// many open files), whoever runs the game (root included).
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

bool Refused(const char* path) {
  const char* wanted = std::getenv("ICECREAM_FAIL_OPEN");
  const char* colon = wanted ? std::strrchr(wanted, ':') : nullptr;
  if (!path || !colon) return false;
  std::size_t length = static_cast<std::size_t>(colon - wanted);
  if (std::strlen(path) != length || std::strncmp(path, wanted, length) != 0) return false;
  errno = std::atoi(colon + 1);
  return true;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
  va_end(args);
  if (Refused(path)) return -1;
  static auto next = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
  return next(path, flags, mode);
}

// What open() becomes in a build with _FORTIFY_SOURCE when its flags are not known when compiled.
int __open_2(const char* path, int flags) {
  if (Refused(path)) return -1;
  static auto next = reinterpret_cast<int (*)(const char*, int)>(dlsym(RTLD_NEXT, "__open_2"));
  return next(path, flags);
}

}  // extern "C"
