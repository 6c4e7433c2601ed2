#pragma once
// A global system: a long-lived service created once from the engine's list of templates and
// living until the app ends. Systems are components on children of the engine object.
namespace Zelmo::Core {

class ZEngine;

class ISystem {
 public:
  virtual ~ISystem() = default;
  // Once, right after the system object is created. Set up only yourself: other systems may not
  // exist yet and no engine is passed.
  virtual void InitSystem() {}
  // Once, after every system had InitSystem. Look up other systems and subscribe to the engine.
  virtual void StartSystem(ZEngine& gameEngine) { (void)gameEngine; }
  // Every frame, with the engine's scaled frame time in seconds.
  virtual void UpdateSystem(float dt) { (void)dt; }
};

}  // namespace Zelmo::Core
