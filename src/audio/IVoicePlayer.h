#pragma once
// Speaks recorded clips on a voice channel of their own, apart from music and effects. A system.
#include <string>
#include <vector>

#include "core/ISystem.h"

namespace Kuv {

class IVoicePlayer : public virtual Zelmo::Core::ISystem {
 public:
  // Stops what is being said and says the clips (paths under the voice folder) one after
  // another. Returns a ticket for Hush, 0 when nothing is said (voice off, or no clip found).
  virtual int Say(const std::vector<std::string>& clips) = 0;
  // Stops the saying of that ticket, if it is still the one being said.
  virtual void Hush(int ticket) = 0;
  // The ticket being said now, 0 when silent.
  virtual int Saying() const = 0;
};

}  // namespace Kuv
