#pragma once
// Checks for programmer misuse: a required collaborator (a system, a scene controller, a
// designer-set field, an Init… call) that is missing. Unlike Zelmo::Assert, which reports bad
// data and lets the program go on, a failed Require stops a development build (and so every test)
// at once, with a message that says what to fix. In the release configuration every check is
// empty and callers handle the missing object themselves, as they do after an Assert.
#include <string_view>

#include "core/Print.h"

namespace Zelmo {

class Require {
 public:
  // A check that obj is present; `fix` says what is missing and how to supply it.
  template <class T>
  static void Present(const T& obj, std::string_view fix) {
    if constexpr (kDevelopment)
      if (!obj) Fail(fix);
  }
  // A check that condition holds.
  static void That(bool condition, std::string_view fix) {
    if constexpr (kDevelopment)
      if (!condition) Fail(fix);
  }

 private:
  [[noreturn]] static void Fail(std::string_view fix);
};

}  // namespace Zelmo
