#pragma once
// The engine object: owns the global systems and drives them every frame. One per app; it lives
// in the app's first scene and survives every scene load.
//
// Booting: the first scene's builder instantiates the engine's template with the system
// templates in start order,
//
//   world.Instantiate(Zelmo::Core::ZEngine::MakePrefab({audioSystem, localeSystem, ...}));
//
// When the engine object wakes it copies each template under itself and calls InitSystem on the
// copy at once, then StartSystem on every system in order, then raises OnStarted. A second engine
// object (a scene holding one loaded again) destroys itself before anything of it runs.
#include <memory>
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/ISystem.h"
#include "core/Require.h"
#include "core/Utils.h"
#include "core/ZConditional.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace Zelmo::Core {

class ZEngine : public engine::Component {
 public:
  // Raised on every scene load.
  struct ChangeSceneEv {
    engine::Scene Scene;    // the scene just loaded
    std::string PrevScene;  // the name of the scene current before it
    ChangeSceneEv(engine::Scene scene, std::string prevScene)
        : Scene(std::move(scene)), PrevScene(std::move(prevScene)) {}
    const std::string& SceneName() const { return Scene.name; }
    bool IsInitial() const { return PrevScene.empty(); }
  };

  // The live engine object (for the framework); nullptr before boot and after the app ends.
  static ZEngine* Instance() { return s_instance; }

  // A template of the engine object holding these system templates, in start order.
  static engine::Prefab MakePrefab(std::vector<engine::Prefab> systemTemplates, std::string name = "ZEngine");
  // Copies the engine's template into the world (the scene being built) and returns the engine
  // object that lives on: the one already live, else the copy, whose systems start when it wakes.
  // The game hands this object to what it builds.
  static ZEngine& Boot(engine::World& world, std::vector<engine::Prefab> systemTemplates);

  Generic::ZEvent<const ChangeSceneEv&> OnChangeScene;
  Generic::ZEvent<> OnStarted;
  Generic::ZEvent<> OnScreenSizeChanged;

  const std::string& PrevSceneName() const { return _prevSceneName; }
  const std::string& CurSceneName() const { return _curSceneName; }

  // Designer-set: the system templates, in start order. Read once, when the engine wakes.
  std::vector<engine::Prefab> m_systemTemplates;

  // The first system, in creation order, that is a T (a class or an interface); nullptr when none
  // is (asserted when assertIfNull).
  template <class T>
  T* GetSystem(bool assertIfNull = true) const {
    for (ISystem* system : _systems)
      if (auto* t = dynamic_cast<T*>(system)) return t;
    if (assertIfNull)
      Assert::Null(static_cast<T*>(nullptr), "GetSystem: no system is a " + Utils::TypeName<T>() +
                                                 "; add its template to the engine's system list");
    return nullptr;
  }
  // The same for a system the caller cannot do without: a missing one stops a development build
  // with what to add (release: nullptr, and the caller goes on as after GetSystem).
  template <class T>
  T* RequireSystem() const {
    T* system = GetSystem<T>(false);
    Require::Present(system, "RequireSystem: no system is a " + Utils::TypeName<T>() +
                                 "; add its template to the engine's system list (ZEngine::MakePrefab)");
    return system;
  }
  // The created systems, in creation order.
  const std::vector<ISystem*>& Systems() const { return _systems; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void CreateSystems();
  void OnSceneLoaded(const engine::Scene& scene);
  void OnFrame(float dt);

  static inline ZEngine* s_instance = nullptr;

  std::string _prevSceneName;
  std::string _curSceneName;
  std::vector<ISystem*> _systems;
  std::shared_ptr<Generic::ZObservable<engine::Vec2Int>> _screenSize;
  std::unique_ptr<Generic::ZConditional<engine::Vec2Int>> _screenSizeChecker;
  engine::HookId _frameHook = 0;
  engine::HookId _sceneLoadedHook = 0;
};

}  // namespace Zelmo::Core
