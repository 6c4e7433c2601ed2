/*
 * Works through a queue of delayed callbacks, one head step at a time. AddTasks fills an empty
 * queue and publishes a fresh count. Each UpdateSystem call then creates the head's timer or ticks
 * it; once that finishes, the callback runs, the step is popped and the progress is broadcast.
 */
#include "core/ZTaskQueue.h"

namespace Zelmo::Tasks {

bool ZTaskQueue::TaskTimer::Tick(float dt) {
  if (!_timer) return true;
  if (_timer->UpdateTimer(dt)) return false;
  if (!_startPassed) {
    _startPassed = true;
    _timer.emplace(_endDelay);
    return false;
  }
  _timer.reset();
  return true;
}

void ZTaskQueue::AddTasks(Tasks tasks) {
  if (!_queue.empty()) return;
  int count = static_cast<int>(tasks.size());
  for (Task& task : tasks) _queue.push_back(std::move(task));
  _progress.Next(std::make_shared<CapacityData>(count));
  // An empty list has run all of its steps at once: nothing keeps the queue busy.
  _isBusy = !_queue.empty();
}

void ZTaskQueue::UpdateSystem(float dt) {
  if (_queue.empty()) return;
  const Task& head = _queue.front();
  if (!_taskTimer) {
    _taskTimer.emplace(head.StartDelay(), head.EndDelay());
    return;
  }
  if (!_taskTimer->Tick(dt)) return;
  auto callback = head.Callback();
  if (callback) callback();
  _taskTimer.reset();
  // Popped only after the callback, so a list offered to AddTasks from inside it finds the queue
  // non-empty and is dropped.
  _queue.pop_front();
  if (const auto& progress = _progress.Value()) progress->Add();
  _progress.Broadcast();
  if (_queue.empty()) _isBusy = false;
}

}  // namespace Zelmo::Tasks
