#pragma once
// A system that runs queued steps one at a time, each after its own start and end delay, and
// publishes how many have run. Only its UpdateSystem advances it (the engine calls it every
// frame). Subclasses decide in Load how a list of steps reaches the queue (the scene loader first
// fades its cover in).
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/CapacityData.h"
#include "core/ISystem.h"
#include "core/Timer.h"
#include "core/ZObservable.h"
#include "engine/Component.h"

namespace Zelmo::Tasks {

class ZTaskQueue : public engine::Component, public Core::ISystem {
 public:
  // One step: its callback runs after StartDelay and then EndDelay seconds.
  class Task {
   public:
    Task(std::function<void()> callback, float startDelay, float endDelay)
        : _startDelay(startDelay), _callback(std::move(callback)), _endDelay(endDelay) {}
    float StartDelay() const { return _startDelay; }
    const std::function<void()>& Callback() const { return _callback; }
    float EndDelay() const { return _endDelay; }

   private:
    float _startDelay;
    std::function<void()> _callback;
    float _endDelay;
  };

  // The two delays of the step at the head of the queue. Each takes at least one tick, also at 0.
  class TaskTimer {
   public:
    TaskTimer(float start, float end) : _endDelay(end), _timer(start) {}
    // True once both delays have passed (on the tick that passes the end delay).
    bool Tick(float dt);

   private:
    float _endDelay;
    std::optional<Chrono::Timer> _timer;  // none when finished
    bool _startPassed = false;
  };

  using Tasks = std::vector<Task>;

  // True from the moment steps are accepted until the last one has run.
  bool IsBusy() const { return _isBusy; }
  // Max: the number of steps accepted; Cur: the number run. None before the first list.
  Generic::ZObservable<std::shared_ptr<CapacityData>>& Progress() { return _progress; }

  // Queues the steps in order, only when the queue is empty (a list offered while steps are still
  // queued is dropped); publishes 0 of n.
  void AddTasks(Tasks tasks);
  // How a list of steps reaches the queue.
  virtual void Load(Tasks tasks) = 0;

  void InitSystem() override {}
  void StartSystem(Core::ZEngine& gameEngine) override { (void)gameEngine; }
  // Creates the head step's timer (and stops there), or ticks it; runs the step when it finishes.
  void UpdateSystem(float dt) override;

 protected:
  void SetBusy(bool busy) { _isBusy = busy; }

 private:
  bool _isBusy = false;
  Generic::ZObservable<std::shared_ptr<CapacityData>> _progress{nullptr};
  std::deque<Task> _queue;
  std::optional<TaskTimer> _taskTimer;  // none between steps
};

}  // namespace Zelmo::Tasks
