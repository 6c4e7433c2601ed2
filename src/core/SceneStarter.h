#pragma once
// The per-scene starter: one per scene. On its first frame (after every component of the scene
// exists) it takes the engine, gathers the controllers carried by m_sceneControllerObjs (each at
// most once, in list order), calls InitSceneController on each and then raises
// OnStartSceneController.
#include <vector>

#include "core/ISceneStarter.h"
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

namespace Zelmo::Core {

class SceneStarter : public engine::Component, public ISceneStarter {
 public:
  // Designer-set: the objects carrying the scene's controllers, in initialisation order.
  std::vector<engine::SceneObject*> m_sceneControllerObjs;

  ZEngine* Engine() const override { return _engine; }
  StartSceneController& OnStartSceneController() override { return _onStartSceneController; }
  const std::vector<ISceneController*>& Controllers() const override { return _controllers; }

  void Start() override;

 private:
  void GatherControllers();

  std::vector<ISceneController*> _controllers;  // insertion order, no duplicates
  ZEngine* _engine = nullptr;
  StartSceneController _onStartSceneController;
};

}  // namespace Zelmo::Core
