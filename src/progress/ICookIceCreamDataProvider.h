#pragma once
// The game data system as the ice-cream game controller sees it.
#include "core/ISystem.h"
#include "records/KCIceCreamGameModel.h"
#include "records/KCIceCreamLevelModel.h"
#include "records/KCIceCreamProgressModel.h"

namespace Kuv::Cook::IceCream {

class ICookIceCreamDataProvider : public virtual Zelmo::Core::ISystem {
 public:
  // The player's ingredient and kitchenware levels and candies (changed in place by play).
  virtual KCIceCreamProgressModel& ProgressModel() = 0;
  virtual const KCIceCreamGameModel& GameConfig() const = 0;
  // The configured level at CurLevelIdx; nullptr when there is none.
  virtual const KCIceCreamLevelModel* CurOriginLevel() const = 0;
  virtual int CurLevelIdx() const = 0;
  // Moves to the next level; false on the last one.
  virtual bool SetNextLevel() = 0;
  // Pays a won level's coins, keeps its best stars (1 to 3), unlocks the next level and saves;
  // true when a level was unlocked.
  virtual bool SetCompleteCurLevel(int earnedCoins, int stars = 1) = 0;
};

}  // namespace Kuv::Cook::IceCream
