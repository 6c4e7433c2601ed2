#pragma once
// Clones a particle effect template under a parent the first time the effect is asked for.
#include "engine/Prefab.h"

namespace engine {
class ParticleEffect;
class SceneObject;
}  // namespace engine

namespace Kuv {

class KuvFxLoader {
 public:
  KuvFxLoader(engine::Prefab fxTemplate, engine::SceneObject* parent)
      : _template(std::move(fxTemplate)), _parent(parent) {}

  // The clone's effect, cloned (with an empty name) on first use; nullptr when the template or
  // the parent is missing or holds no effect (logged once).
  engine::ParticleEffect* Fx();

 private:
  engine::Prefab _template;
  engine::SceneObject* _parent;
  engine::ParticleEffect* _clone = nullptr;
  bool _tried = false;
};

}  // namespace Kuv
