#pragma once
// Raising a callback kept in a slot of the object that raises it, when the callback may replace or
// clear itself or destroy that object: the callable is moved out of its slot while it runs (moving
// allocates nothing, where a copy of a lambda with a few captures does, tick after tick) and put
// back afterwards, unless the callback gave the slot something else or the object is gone.
//
//   class Countdown {
//    public:
//     std::function<void()> OnDone;
//     void Finish() {
//       if (!_raise(OnDone)) return;  // destroyed by OnDone: touch nothing of *this
//       ...
//     }
//    private:
//     Zelmo::Generic::RaiseGuard _raise;
//   };
#include <functional>
#include <typeinfo>
#include <utility>

namespace Zelmo::Generic {

class RaiseGuard {
 public:
  RaiseGuard() = default;
  // A copy belongs to a new object, which is not raising anything.
  RaiseGuard(const RaiseGuard&) {}
  RaiseGuard& operator=(const RaiseGuard&) { return *this; }
  ~RaiseGuard() {
    if (_ended) *_ended = true;
  }

  // Runs the slot's callable, if any; false when the callback destroyed the owner.
  template <class... Params, class... Args>
  bool operator()(std::function<void(Params...)>& slot, Args&&... args) {
    if (!slot) return true;
    bool ended = false;
    bool* outer = std::exchange(_ended, &ended);
    std::function<void(Params...)> running = std::exchange(slot, Placeholder{});
    running(std::forward<Args>(args)...);
    if (ended) {
      // The owner is gone: so is this guard; tell a raise further out, then touch nothing.
      if (outer) *outer = true;
      return false;
    }
    _ended = outer;
    if (slot && slot.target_type() == typeid(Placeholder)) slot = std::move(running);
    return true;
  }

 private:
  // Holds the slot while its callable runs: does nothing, so a callback that raises its own slot
  // again meanwhile is not run twice over itself.
  struct Placeholder {
    template <class... A>
    void operator()(A&&...) const {}
  };
  bool* _ended = nullptr;  // set while raising: where to record that the owner was destroyed
};

}  // namespace Zelmo::Generic
