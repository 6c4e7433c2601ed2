#pragma once
// The per-scene lifecycle: each scene holds one starter that gathers the scene's controllers,
// initialises them in order and then raises OnStartSceneController.
#include <string>
#include <vector>

#include "core/Assert.h"
#include "core/Require.h"
#include "core/Utils.h"
#include "core/ZEvent.h"

namespace Zelmo::Core {

class ZEngine;
class ISceneStarter;

class ISceneController {
 public:
  virtual ~ISceneController() = default;
  // Once per scene start, in the starter's order.
  virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
};

// Raised once per scene start, after every controller's InitSceneController.
using StartSceneController = Generic::ZEvent<ISceneStarter&>;

class ISceneStarter {
 public:
  virtual ~ISceneStarter() = default;
  // The engine object; never null once the starter has run (a scene without an engine object
  // stops a development build when it starts).
  virtual ZEngine* Engine() const = 0;
  // Controllers that need other controllers add a handler here during their InitSceneController
  // and look the others up from it.
  virtual StartSceneController& OnStartSceneController() = 0;
  // The scene's controllers in initialisation order.
  virtual const std::vector<ISceneController*>& Controllers() const = 0;

  // The first controller, in initialisation order, that is a T; nullptr when none is (asserted
  // when assertIfNull).
  template <class T>
  T* GetController(bool assertIfNull = true) const {
    for (ISceneController* c : Controllers())
      if (auto* t = dynamic_cast<T*>(c)) return t;
    if (assertIfNull)
      Assert::Null(static_cast<T*>(nullptr), "GetController: no scene controller is a " + Utils::TypeName<T>() +
                                                 "; list its object in the scene starter's controller objects");
    return nullptr;
  }
  // The same for a controller the caller cannot do without: a missing one stops a development
  // build with what to list (release: nullptr).
  template <class T>
  T* RequireController() const {
    T* controller = GetController<T>(false);
    Require::Present(controller, "RequireController: no scene controller is a " + Utils::TypeName<T>() +
                                     "; list its object in the scene starter's m_sceneControllerObjs");
    return controller;
  }
};

}  // namespace Zelmo::Core
