/*
 * Makes a single cloning attempt and remembers its outcome, success or failure.
 */
#include "tween/KuvFxLoader.h"

#include "engine/Log.h"
#include "engine/ParticleEffect.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv {

engine::ParticleEffect* KuvFxLoader::Fx() {
  if (_clone || _tried) return _clone;
  // Set before the attempt, so a failure is neither retried nor logged again; later calls just
  // return nullptr.
  _tried = true;
  if (_template && _parent) {
    engine::SceneObject* clone = _parent->GetWorld().Instantiate(_template, _parent);
    clone->SetName("");
    _clone = clone->GetComponentInChildren<engine::ParticleEffect>(true);
  }
  if (!_clone) engine::LogWarning("KuvFxLoader: no particle effect to clone from '" + _template.name + "'");
  return _clone;
}

}  // namespace Kuv
