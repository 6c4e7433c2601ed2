#pragma once
// The two sound switches of the game, as the audio systems and the settings screens see them.
// Found with ZEngine::GetSystem<ISettingsProvider>(); the game data system provides them.
#include "core/ISystem.h"
#include "core/ZObservable.h"

namespace Kuv::Cook::IceCream {

class ISettingsProvider : public virtual Zelmo::Core::ISystem {
 public:
  // Music on. Changing it takes effect at once; it is stored at the next settings save.
  virtual Zelmo::Generic::ZObservable<bool>& IsBgmOn() = 0;
  // Sound effects on.
  virtual Zelmo::Generic::ZObservable<bool>& IsSfxOn() = 0;
};

}  // namespace Kuv::Cook::IceCream
