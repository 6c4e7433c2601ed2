/*
 * Connects the blink timer's open and close callbacks to the eye sprites.
 */
#include "characters/KMPEyeBlinkable.h"

#include "engine/SpriteRenderer.h"

namespace Kuv::Cook::IceCream {

void KMPEyeBlinkable::Eye::Open() const {
  if (srEye) srEye->sprite = sprOpen;
}

void KMPEyeBlinkable::Eye::Close() const {
  if (srEye) srEye->sprite = sprClose;
}

KMPEyeBlinkable::KMPEyeBlinkable() {
  // The callback walks targets each time it runs, so eyes assigned after construction blink too.
  // It captures this, which ties it to the component's address.
  _timer.OnOpen = [this] {
    for (const Eye& eye : targets) eye.Open();
  };
  _timer.OnClose = [this] {
    for (const Eye& eye : targets) eye.Close();
  };
}

void KMPEyeBlinkable::Stop(bool shudOpen) {
  if (shudOpen && _timer.OnOpen) _timer.OnOpen();
  _timer.Stop();
}

}  // namespace Kuv::Cook::IceCream
