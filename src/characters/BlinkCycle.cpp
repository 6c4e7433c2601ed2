#include "characters/BlinkCycle.h"

namespace Kuv::CharacterBuilding {

void BlinkCycle::Play() {
  if (OnOpen) OnOpen();
  Wait(_durationOpen.GetRand(), &BlinkCycle::Close);
}

void BlinkCycle::Close() {
  if (OnClose) OnClose();
  Wait(_durationClose.GetRand(), &BlinkCycle::Play);
}

// Called from the finishing timer's OnDone: replacing the timer there is safe, it touches nothing
// of itself after raising.
void BlinkCycle::Wait(float seconds, void (BlinkCycle::*next)()) {
  _timer.emplace(seconds);
  _timer->OnDone = [this, next] { (this->*next)(); };
}

}  // namespace Kuv::CharacterBuilding
