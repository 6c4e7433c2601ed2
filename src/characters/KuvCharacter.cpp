/*
 * Moves a figure by a tween and makes it wait by a timer, both advanced only by UpdateCharacter.
 * There is one slot for each, so a new walk or wait replaces the one before it. InitCharacter must
 * run before ResetPos or ResetScale, because it records the pose they restore.
 */
#include "characters/KuvCharacter.h"

#include "engine/Animator.h"
#include "engine/SceneObject.h"

namespace Kuv {

KuvCharacter& KuvCharacter::InitCharacter() {
  _parts = Object().GetComponentsInChildren<ICharacterPart>(true);
  for (ICharacterPart* part : _parts) part->InitCharacterPart(*this);
  _initPos = Object().Position().XY();
  _initScale = Object().LocalScale().XY();
  return *this;
}

KuvCharacter& KuvCharacter::UpdateCharacter(float dt) {
  if (_twMove) _twMove->Run(dt);
  if (_timerDelay) _timerDelay->UpdateTimer(dt);
  return *this;
}

KuvCharacter& KuvCharacter::Move(engine::Vec2 toPos, float duration, float delay, std::function<void()> onDone) {
  // Set at once, so the figure counts as moving during the delay as well.
  IsMoving.Next(true);
  // The start point is taken now, not when the delay ends.
  const engine::Vec2 from = Object().Position().XY();
  _twMove = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, duration, delay);
  _twMove->OnLerp = [this, from, toPos](float t) {
    engine::Vec2 at = engine::Vec2::Lerp(from, toPos, engine::Clamp01(t));
    // Depth is read afresh on each step, so a change of z during the walk is kept.
    Object().SetPosition({at, Object().Position().z});
  };
  _twMove->OnDone = [this, onDone = std::move(onDone)] {
    IsMoving.Next(false);
    // Resetting the tween destroys this lambda and its captured callback, so a local copy is made
    // first. The reset comes before the call so that a callback starting another Move does not
    // have its new tween thrown away.
    auto done = onDone;
    _twMove.reset();
    if (done) done();
  };
  return *this;
}

KuvCharacter& KuvCharacter::Move(engine::Vec2 toPos, float duration, std::function<void()> onDone) {
  return Move(toPos, duration, 0, std::move(onDone));
}

KuvCharacter& KuvCharacter::Move(const engine::SceneObject& to, float duration, float delay,
                                 std::function<void()> onDone) {
  return Move(to.Position().XY(), duration, delay, std::move(onDone));
}

KuvCharacter& KuvCharacter::MoveX(float x, float duration, float delay, std::function<void()> onDone) {
  // From (2, 5), MoveX(7) walks to (7, 5).
  return Move({x, Object().Position().y}, duration, delay, std::move(onDone));
}

KuvCharacter& KuvCharacter::Delay(float duration, std::function<void()> onDone) {
  _timerDelay.emplace(duration);
  _timerDelay->OnDone = std::move(onDone);
  return *this;
}

KuvCharacter& KuvCharacter::ResetDelay() {
  _timerDelay.reset();
  return *this;
}

KuvCharacter& KuvCharacter::ResetMove() {
  _twMove.reset();
  return *this;
}

KuvCharacter& KuvCharacter::ResetPos() {
  // The walk is dropped first, or its next step would pull the figure away from the restored
  // position.
  ResetDelay().ResetMove();
  Object().SetPosition({_initPos, Object().Position().z});
  return *this;
}

KuvCharacter& KuvCharacter::ResetScale() {
  Object().SetLocalScale({_initScale, Object().LocalScale().z});
  return *this;
}

KuvCharacter& KuvCharacter::PlayAnim(const std::string& id) {
  if (animator && !id.empty()) animator->Play(id);
  return *this;
}

KuvCharacter& KuvCharacter::SetAnimBool(const std::string& id, bool flag) {
  if (animator) animator->SetBool(id, flag);
  return *this;
}

}  // namespace Kuv
