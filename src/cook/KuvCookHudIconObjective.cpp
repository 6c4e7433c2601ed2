/*
 * Shows whether a level rule applies by choosing the icon's sprite, and reacts to a violation with
 * two effects that Update advances side by side.
 */
#include "cook/KuvCookHudIconObjective.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"

namespace Kuv::Cook {

void KuvCookHudIconObjective::Init(bool isEnabled) {
  if (imgIcon) imgIcon->sprite = isEnabled ? sprActive : sprInactive;
  _pulser = std::make_unique<KuvPulser>(&Object());
}

// Only the pulse carries onDone, so it is never called if Init has not created _pulser. A
// violation during a shake replaces that shake with a fresh one.
void KuvCookHudIconObjective::OnViolate(std::function<void()> onDone) {
  if (_pulser) _pulser->Pulse(std::move(onDone));
  Zelmo::Tween::PingPongOptions shake;
  shake.From = -10;
  shake.To = 10;
  shake.Duration = 0.1f;
  shake.Count = 4;
  _pingPong = std::make_unique<Zelmo::Tween::ZSmoothPingPong>(0.0f, shake);
  _pingPong->Current = [this](float degrees) { Object().SetLocalRotation(degrees); };
}

void KuvCookHudIconObjective::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
  if (_pingPong) _pingPong->Update(dt);
}

}  // namespace Kuv::Cook
