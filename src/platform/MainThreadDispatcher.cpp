/*
 * Queues actions under a mutex and runs those that are due from a frame hook.
 */
#include "platform/MainThreadDispatcher.h"

#include <utility>

namespace platform {

MainThreadDispatcher::MainThreadDispatcher(engine::World& world)
    : _world(world), _hook(world.AddFrameHook([this](float) { RunDue(); })) {}

// The hook captures this, so it must not outlive the dispatcher.
MainThreadDispatcher::~MainThreadDispatcher() { _world.RemoveFrameHook(_hook); }

void MainThreadDispatcher::Post(std::function<void()> action, float delaySeconds) {
  std::lock_guard lock(_mutex);
  const engine::Time& time = _world.GetTime();
  _pending.push_back({std::move(action), time.unscaledTime + delaySeconds, time.frameCount});
}

void MainThreadDispatcher::RunDue() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(_mutex);
    const engine::Time& time = _world.GetTime();
    // Actions run outside the lock and in posting order; what they post waits for a later frame.
    std::erase_if(_pending, [&](Pending& p) {
      // An action posted in frame 10 at 20 s with a 1 s delay waits for a later frame at 21 s,
      // less a tiny rounding tolerance.
      if (p.postedFrame >= time.frameCount || p.dueTime > time.unscaledTime + 1e-6) return false;
      due.push_back(std::move(p.action));
      return true;
    });
  }
  for (auto& action : due) action();
}

}  // namespace platform
