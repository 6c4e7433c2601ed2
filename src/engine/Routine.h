#pragma once
// Resumable routines: C++20 coroutines that wait for frames, seconds or conditions and are resumed
// by the world on the main thread once per frame.
//
//   engine::Routine Blink(Image* img) {
//     for (int i = 0; i < 3; ++i) { img->SetEnabled(false); co_await engine::WaitForSeconds{0.2f}; ... }
//   }
//   component->StartRoutine(Blink(img));
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Coroutine.h"

namespace engine {

using RoutineId = std::uint64_t;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { NextFrame, Seconds, RealSeconds, Until, Child };
  struct promise_type {
    WaitKind kind = WaitKind::NextFrame;
    float remaining = 0;
    std::function<bool()> until;
    std::unique_ptr<Routine> child;

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(_handle); }
  bool Done() const { return !_handle || _handle.done(); }
  // Runs from the start to the first wait. Returns true when the routine already finished.
  bool Begin();
  // Advances by one frame of dt seconds (scaled) and realDt (unscaled); resumes the body when its
  // wait is over. Returns true when the routine has finished.
  bool Tick(float dt, float realDt);

  // Awaiting a routine runs it as a child until it finishes.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle _handle;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() { return child.Begin(); }
  void await_suspend(Handle parent) {
    parent.promise().kind = WaitKind::Child;
    parent.promise().child = std::make_unique<Routine>(std::move(child));
  }
  void await_resume() {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// co_await NextFrame{}: resume on the next frame.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().kind = Routine::WaitKind::NextFrame; }
  void await_resume() const {}
};

// co_await WaitForSeconds{s}: resume once s seconds of scaled frame time have passed.
struct WaitForSeconds {
  float seconds = 0;
  bool await_ready() const { return seconds <= 0; }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = Routine::WaitKind::Seconds;
    h.promise().remaining = seconds;
  }
  void await_resume() const {}
};

// co_await WaitForSecondsRealtime{s}: as WaitForSeconds, ignoring the time scale.
struct WaitForSecondsRealtime {
  float seconds = 0;
  bool await_ready() const { return seconds <= 0; }
  void await_suspend(Routine::Handle h) const {
    h.promise().kind = Routine::WaitKind::RealSeconds;
    h.promise().remaining = seconds;
  }
  void await_resume() const {}
};

// co_await WaitUntil{pred}: resume on the first frame on which pred() is true.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) {
    h.promise().kind = Routine::WaitKind::Until;
    h.promise().until = std::move(predicate);
  }
  void await_resume() const {}
};

}  // namespace engine
