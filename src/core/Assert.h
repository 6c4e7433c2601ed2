#pragma once
// The framework's checks. In development a failed check writes an error line naming what failed
// (through Print.Error) and the program goes on; in the release configuration every check is
// empty. Callers never rely on a check to stop a bad path: they handle the missing object
// themselves.
#include <string>
#include <string_view>

#include "core/Print.h"

namespace engine {
class SceneObject;
}

namespace Zelmo {

class Assert {
 public:
  // A check that obj is present.
  template <class T>
  static void Null(const T& obj, std::string_view err) {
    if constexpr (kDevelopment)
      if (!obj) Fail(err);
  }
  // The same, naming the scene object concerned.
  template <class T>
  static void Null(const T& obj, const engine::SceneObject* sceneObject, std::string_view err) {
    if constexpr (kDevelopment)
      if (!obj) Fail(err, sceneObject);
  }
  // A check that condition holds.
  static void If(bool condition, std::string_view err) {
    if constexpr (kDevelopment)
      if (!condition) Fail(err);
  }

  // Failed checks since start; lets tests see that a check fired (always 0 in release).
  static int FailureCount();

 private:
  static void Fail(std::string_view err, const engine::SceneObject* sceneObject = nullptr);
};

}  // namespace Zelmo
