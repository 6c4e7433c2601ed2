/*
 * Owns a coroutine frame and drives it: Begin runs the body to its first wait, and each Tick
 * checks the wait stored in the promise and resumes the body once it is over.
 */
#include "engine/Routine.h"

#include "engine/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine body must not throw; report it and let the routine end.
  LogError("routine ended by an exception");
}

Routine& Routine::operator=(Routine&& o) noexcept {
  // Without this check, self-assignment would destroy the frame it is meant to keep.
  if (this != &o) {
    if (_handle) _handle.destroy();
    _handle = o._handle;
    o._handle = {};
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::Begin() {
  if (Done()) return true;
  _handle.resume();
  return _handle.done();
}

bool Routine::Tick(float dt, float realDt) {
  if (Done()) return true;
  auto& p = _handle.promise();
  bool ready = false;
  switch (p.kind) {
    case WaitKind::NextFrame:
      ready = true;
      break;
    case WaitKind::Seconds:
      ready = (p.remaining -= dt) <= 0;
      break;
    case WaitKind::RealSeconds:
      ready = (p.remaining -= realDt) <= 0;
      break;
    case WaitKind::Until:
      ready = p.until();
      break;
    case WaitKind::Child:
      // When the child finishes, the parent resumes within the same Tick.
      ready = p.child->Tick(dt, realDt);
      break;
  }
  if (ready) {
    // Clear the old wait before resuming: the body stores its next wait during resume, and
    // clearing afterwards would wipe it.
    p.until = nullptr;
    p.child.reset();
    p.kind = WaitKind::NextFrame;
    _handle.resume();
  }
  return _handle.done();
}

}  // namespace engine
