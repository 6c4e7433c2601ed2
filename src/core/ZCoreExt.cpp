/*
 * Queues scene changes on a task loader: the LoadScene overloads wrap a name or index in a
 * callback, and LoadWith turns it into a task list handed over in one go. The previous and restart
 * forms only choose the name.
 */
#include "core/ZCoreExt.h"

#include "engine/World.h"

namespace Zelmo::Core {

void ZCoreExt::LoadWith(Tasks::ZTaskQueue& taskLoader, std::function<void(engine::World&)> load,
                        std::function<void()> act) {
  Tasks::ZTaskQueue::Tasks tasks;
  // act goes in ahead of the load; an empty one adds no task.
  if (act) tasks.emplace_back(std::move(act), 0.0f, 0.0f);
  engine::World* world = &taskLoader.GetWorld();
  // Only a pointer to the world is captured, so the world must still exist when the task runs.
  tasks.emplace_back([world, load = std::move(load)] { load(*world); }, 0.0f, 0.0f);
  taskLoader.Load(std::move(tasks));
}

void ZCoreExt::LoadScene(Tasks::ZTaskQueue& taskLoader, const std::string& sceneName, std::function<void()> act) {
  LoadWith(
      taskLoader, [sceneName](engine::World& world) { world.LoadScene(sceneName); }, std::move(act));
}

void ZCoreExt::LoadScene(Tasks::ZTaskQueue& taskLoader, int buildIndex, std::function<void()> act) {
  LoadWith(
      taskLoader, [buildIndex](engine::World& world) { world.LoadScene(buildIndex); }, std::move(act));
}

void ZCoreExt::LoadPrevScene(Tasks::ZTaskQueue& taskLoader, const ZEngine& engine, std::function<void()> act) {
  LoadScene(taskLoader, engine.PrevSceneName(), std::move(act));
}

void ZCoreExt::RestartScene(Tasks::ZTaskQueue& taskLoader, std::function<void()> act) {
  // The name is read now: the scene active when the restart was asked for.
  LoadScene(taskLoader, taskLoader.GetWorld().ActiveScene().name, std::move(act));
}

}  // namespace Zelmo::Core
