#pragma once
// Work handed back to the main thread: an action posted now (from any thread) runs in a later
// frame's hook, after an optional delay in unscaled seconds. The stand-ins of the platform
// services answer through it, the way the real services answer on the main thread.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/World.h"

namespace platform {

class MainThreadDispatcher {
 public:
  explicit MainThreadDispatcher(engine::World& world);
  ~MainThreadDispatcher();
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Runs `action` on the main thread in the first frame after this one whose start is at least
  // `delaySeconds` (unscaled) later. Safe to call from any thread.
  void Post(std::function<void()> action, float delaySeconds = 0);

 private:
  struct Pending {
    std::function<void()> action;
    double dueTime;
    long postedFrame;
  };
  void RunDue();

  engine::World& _world;
  engine::HookId _hook;
  std::mutex _mutex;
  std::vector<Pending> _pending;
};

}  // namespace platform
