#pragma once
// Base of every behaviour attached to a SceneObject. The owning object calls the hooks:
// Awake once when the component first becomes live (its object active), OnEnable/OnDisable as it
// becomes active-and-enabled or stops being so, Start once before its first Update, Update and
// LateUpdate every frame while active-and-enabled, OnDestroy once when destroyed (end of frame).
#include <cstdint>

#include "engine/Routine.h"

namespace engine {

class SceneObject;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& Object() const { return *_object; }
  World& GetWorld() const;

  bool Enabled() const { return _enabled; }
  // Enables or disables this component; raises OnEnable/OnDisable when that changes liveness.
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return _destroyed; }
  // Destroys this component at the end of the frame.
  void Destroy();

  // Runs the routine now up to its first wait; the world advances it once per frame while this
  // component's object is active in the hierarchy. It stops when the object is deactivated or
  // destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class World;
  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _live = false;  // OnEnable delivered, OnDisable owed
  bool _destroyed = false;
};

}  // namespace engine
