#pragma once
// Plays the sound effects of one scene by name. A scene controller.
#include <string>

#include "core/ISceneStarter.h"

namespace Kuv {

class ISceneAudioController : public virtual Zelmo::Core::ISceneController {
 public:
  // Plays the effect once over the others; false when effects are off, the name is empty or no
  // such sound exists.
  virtual bool Play(const std::string& name) = 0;
  // Stops every effect of the scene.
  virtual void Stop() = 0;
};

}  // namespace Kuv
