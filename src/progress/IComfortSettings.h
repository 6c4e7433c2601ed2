#pragma once
// How the player likes to play, as the level and the game scene see it: relaxed play, the game
// speed and the mirrored layout. Found with ZEngine::GetSystem<IComfortSettings>(false); a game
// without it plays at the defaults.
#include "core/ISystem.h"
#include "core/ZObservable.h"

namespace Kuv::Cook::IceCream {

class IComfortSettings : public virtual Zelmo::Core::ISystem {
 public:
  // Patience never runs out and no time limit applies; the level's other rules hold.
  virtual Zelmo::Generic::ZObservable<bool>& IsRelaxed() = 0;
  // 1, 0.75 or 0.5: how fast customers, patience and machines run.
  virtual Zelmo::Generic::ZObservable<float>& GameSpeed() = 0;
  // Stations and HUD swapped left for right, for left-handed play.
  virtual Zelmo::Generic::ZObservable<bool>& IsMirrored() = 0;
};

}  // namespace Kuv::Cook::IceCream
