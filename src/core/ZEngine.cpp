#include "core/ZEngine.h"

#include "core/Print.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Zelmo::Core {

engine::Prefab ZEngine::MakePrefab(std::vector<engine::Prefab> systemTemplates, std::string name) {
  return {std::move(name), [systemTemplates = std::move(systemTemplates)](engine::SceneObject& object) {
            object.AddComponent<ZEngine>()->m_systemTemplates = systemTemplates;
          }};
}

ZEngine& ZEngine::Boot(engine::World& world, std::vector<engine::Prefab> systemTemplates) {
  // Copied even when an engine lives: the copy removes itself on waking, as a loaded scene's would.
  ZEngine* copy = world.Instantiate(MakePrefab(std::move(systemTemplates)))->GetComponent<ZEngine>();
  return s_instance ? *s_instance : *copy;
}

void ZEngine::Awake() {
  engine::SceneObject& self = Object();
  if (s_instance && s_instance != this) {
    // A destroyed object is no longer active, so no other component of it wakes or updates.
    self.Destroy();
    self.SetDontDestroyOnLoad();
    return;
  }
  s_instance = this;
  CreateSystems();
  // A second pass, so a system can look up any other from StartSystem. During InitSystem,
  // GetSystem finds only the systems created earlier, as each joins _systems after its own
  // InitSystem.
  for (ISystem* system : _systems) system->StartSystem(*this);
  OnStarted.Invoke();
  _sceneLoadedHook = GetWorld().AddSceneLoadedHandler([this](const engine::Scene& s) { OnSceneLoaded(s); });

  _screenSize = std::make_shared<Generic::ZObservable<engine::Vec2Int>>(GetWorld().ScreenSize());
  _screenSizeChecker = std::make_unique<Generic::ZConditional<engine::Vec2Int>>(_screenSize);
  _screenSizeChecker->OnChange = [this] { OnScreenSizeChanged.Invoke(); };
  _frameHook = GetWorld().AddFrameHook([this](float dt) { OnFrame(dt); });
  self.SetDontDestroyOnLoad();
}

void ZEngine::CreateSystems() {
  for (const engine::Prefab& systemTemplate : m_systemTemplates) {
    // Instantiate names the copy after the template, so it carries no suffix.
    engine::SceneObject* copy = GetWorld().Instantiate(systemTemplate, &Object());
    auto* system = copy->GetComponent<ISystem>();
    if (!system) {
      engine::LogError("ZEngine: system template " + systemTemplate.name + " has no system component; skipped");
      continue;
    }
    system->InitSystem();
    _systems.push_back(system);
  }
}

// Loading "A" then "B" raises an empty PrevScene, then "A". _curSceneName changes last, so during
// the event CurSceneName() still gives the old name.
void ZEngine::OnSceneLoaded(const engine::Scene& scene) {
  _prevSceneName = _curSceneName;
  OnChangeScene.Invoke(ChangeSceneEv(scene, _prevSceneName));
  _curSceneName = scene.name;
}

void ZEngine::OnFrame(float dt) {
  // Windows are resized and devices rotate: watch the size every frame.
  _screenSizeChecker->Check(GetWorld().ScreenSize());
  for (ISystem* system : _systems) system->UpdateSystem(dt);
}

void ZEngine::OnDestroy() {
  // A duplicate turned away by Awake holds no hooks, and clearing s_instance for it would hide the
  // live engine.
  if (s_instance != this) return;
  GetWorld().RemoveFrameHook(_frameHook);
  GetWorld().RemoveSceneLoadedHandler(_sceneLoadedHook);
  s_instance = nullptr;
}

}  // namespace Zelmo::Core
