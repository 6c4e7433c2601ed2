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
  _next = next;
  _timer.emplace(seconds);
  // Capturing only `this` keeps the callback in the function's own storage: no allocation a blink.
  _timer->OnDone = [this] { (this->*_next)(); };
}

}  // namespace Kuv::CharacterBuilding
