#pragma once
// While it lives, the process can open no more files: its limit is lowered to the descriptors it
// already has, so every open fails with "Too many open files", as under a low `ulimit -n`. An error
// of the system that even root meets (permissions do not hold root back).
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &_saved);
    // The lowest free descriptor: every one below it is in use.
    int lowest = ::dup(0);
    ::close(lowest);
    rlimit limit = _saved;
    limit.rlim_cur = static_cast<rlim_t>(lowest);
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~NoFreeDescriptors() { ::setrlimit(RLIMIT_NOFILE, &_saved); }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  rlimit _saved{};
};

}  // namespace testing_support
