/*
 * Counts failed checks in one counter for the whole program and prints each, with the object's
 * name when one is given.
 */
#include "core/Assert.h"

#include "engine/SceneObject.h"

namespace Zelmo {
namespace {
int g_failures = 0;
}

int Assert::FailureCount() { return g_failures; }

void Assert::Fail(std::string_view err, const engine::SceneObject* sceneObject) {
  ++g_failures;
  if (sceneObject)
    Print::Error("Assertion failed:", err, "(object " + sceneObject->Name() + ")");
  else
    Print::Error("Assertion failed:", err);
}

}  // namespace Zelmo
