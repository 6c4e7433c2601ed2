#pragma once
// The per-scene lifecycle: each scene holds one starter that gathers the scene's controllers,
// initialises them in order and then raises OnStartSceneController.
#include <string>
#include <vector>

#include "core/Assert.h"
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
  // The engine object (present once the starter has run).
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
};

}  // namespace Zelmo::Core
