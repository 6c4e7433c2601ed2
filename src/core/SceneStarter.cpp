/*
 * Starts a scene's controllers in a fixed sequence: the engine pointer is stored first, then the
 * whole controller list is built, and only then is each controller initialised, so
 * InitSceneController can already read Engine() and the full Controllers().
 */
#include "core/SceneStarter.h"

#include <algorithm>

#include "core/Require.h"
#include "core/ZEngine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Zelmo::Core {

void SceneStarter::Start() {
  _engine = ZEngine::Instance();
  Require::Present(_engine,
                   "SceneStarter: the scene starts without an engine object; instantiate "
                   "ZEngine::MakePrefab(...) in the app's first scene (tests: before the first frame)");
  GatherControllers();
  for (ISceneController* controller : _controllers) controller->InitSceneController(*this);
  _onStartSceneController.Invoke(*this);
}

void SceneStarter::GatherControllers() {
  for (engine::SceneObject* object : m_sceneControllerObjs) {
    // A null list entry also gives a null controller, so empty slots and objects without a
    // controller take the same logged skip.
    auto* controller = object ? object->GetComponent<ISceneController>() : nullptr;
    if (!controller) {
      engine::LogError("scene controller objects " + (object ? object->Name() : std::string("<none>")) +
                       " is not a scene controller");
      continue;
    }
    if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
      _controllers.push_back(controller);
  }
}

}  // namespace Zelmo::Core
