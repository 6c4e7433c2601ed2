#pragma once
// Shortcuts used across the framework: building the step lists that change scenes through a task
// queue (normally the scene loader), and reaching the audio system's managers.
#include <functional>
#include <string>

#include "core/ZEngine.h"
#include "core/ZTaskQueue.h"
#include "engine/SceneObject.h"

namespace Zelmo::Audio {
class ZAudioSystem;
class ZSfxManager;
class ZBgmManager;
}  // namespace Zelmo::Audio

namespace Zelmo::Core {

class ZCoreExt {
 public:
  // Hands taskLoader the steps [act, if given] then "load sceneName" (replacing the current
  // scene), all without delays. An unknown scene is logged by the world when its step runs.
  static void LoadScene(Tasks::ZTaskQueue& taskLoader, const std::string& sceneName, std::function<void()> act = {});
  // The same by build index.
  static void LoadScene(Tasks::ZTaskQueue& taskLoader, int buildIndex, std::function<void()> act = {});
  // Back to the engine's previous scene.
  static void LoadPrevScene(Tasks::ZTaskQueue& taskLoader, const ZEngine& engine, std::function<void()> act = {});
  // The active scene again.
  static void RestartScene(Tasks::ZTaskQueue& taskLoader, std::function<void()> act = {});

  // The engine's audio system (asserted when missing), and its effect and music managers (on the
  // system's object or below it). Callers include the audio headers.
  template <class TAudioSystem = Audio::ZAudioSystem>
  static TAudioSystem* GetAudioSystem(const ZEngine& engine) {
    return engine.GetSystem<TAudioSystem>(true);
  }
  template <class TSfxManager = Audio::ZSfxManager, class TAudioSystem = Audio::ZAudioSystem>
  static TSfxManager* GetSfxManager(const ZEngine& engine) {
    return ManagerOf<TSfxManager>(GetAudioSystem<TAudioSystem>(engine));
  }
  template <class TBgmManager = Audio::ZBgmManager, class TAudioSystem = Audio::ZAudioSystem>
  static TBgmManager* GetBgmManager(const ZEngine& engine) {
    return ManagerOf<TBgmManager>(GetAudioSystem<TAudioSystem>(engine));
  }

 private:
  static void LoadWith(Tasks::ZTaskQueue& taskLoader, std::function<void(engine::World&)> load,
                       std::function<void()> act);
  template <class TManager, class TSystem>
  static TManager* ManagerOf(TSystem* system) {
    return system ? system->Object().template GetComponentInChildren<TManager>(true) : nullptr;
  }
};

}  // namespace Zelmo::Core
