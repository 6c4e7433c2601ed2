#pragma once
// Plays a sound by name for screens that live across scenes (store, counters). A system.
#include <string>

#include "core/ISystem.h"

namespace Kuv {

class IGlobalAudioManager : public virtual Zelmo::Core::ISystem {
 public:
  // Plays the effect of that name once; the result carries no meaning (always false).
  virtual bool Play(const std::string& name) = 0;
};

}  // namespace Kuv
