/*
 * Drives a customer's walk, head shake and cheer, each a tween or timer that Update advances, and
 * passes moods on to the eyes, mouth and animator. The ways out of the screen each choose an x
 * beyond a camera edge and end in Move, which holds the single walk. Init comes first: it supplies
 * the camera for those edges and the controller for pause and speed. Completion callbacks are
 * moved out of their members before they are called, so a callback can store a new one.
 */
#include "cook/KuvCookCustomer.h"

#include <algorithm>

#include "characters/KChCharacter.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomerParts.h"
#include "core/MathExtensions.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook {

void KuvCookCustomer::EnsureSortingLayer() {
  // Makes repeated calls harmless: the layer list is changed only the first time.
  if (engine::SortingLayers::Exists(kSortingLayer)) return;
  std::vector<std::string> layers = engine::SortingLayers::Names();
  auto defaultLayer = std::find(layers.begin(), layers.end(), engine::SortingLayers::kDefault);
  // Earlier in the list is further back, so {"Default", "UI"} becomes {"Customers", "Default",
  // "UI"}. If "Default" is absent, find returns the end and the layer is appended.
  layers.insert(defaultLayer, kSortingLayer);
  engine::SortingLayers::Set(std::move(layers));
}

void KuvCookCustomer::Init(IKuvCookGameController& gc, const CharacterBuilding::KChBuilderConfig& chConfig,
                           const CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData /*patienceSpeed*/) {
  _gc = &gc;
  _cam = gc.RenderCamera();
  if (character) character->InitCharacter(gc.SceneStarter(), &chConfig, chModel, "");
}

void KuvCookCustomer::Move(float toX, float duration, std::function<void()> onDone) {
  // The walk starts from wherever the customer stands now. A call during another walk replaces it,
  // and the earlier onDone is dropped without being called.
  _moveFromX = Object().Position().x;
  _moveToX = toX;
  _lastDeltaMoveX = toX - _moveFromX;
  _onMoved = std::move(onDone);
  // The tween runs a fraction from 0 to 1 and OnLerp maps it to x. From -2 to 6, a fraction of
  // 0.25 gives x = 0. Only x is written, so y and z keep whatever else sets them.
  _twMove.emplace(Zelmo::Tween::Reused(_moveTiming, duration), 0.0f, 1.0f);
  _twMove->OnLerp = [this](float t) {
    engine::Vec3 at = Object().Position();
    at.x = engine::Lerp(_moveFromX, _moveToX, engine::Clamp01(t));
    Object().SetPosition(at);
  };
  _twMove->OnDone = [this] {
    // The callback may start another walk: it is taken out first, the tween dropped.
    auto done = std::move(_onMoved);
    _onMoved = nullptr;
    _twMove.reset();
    SetWalking(false);
    if (done) done();
  };
  SetWalking(true);
}

void KuvCookCustomer::MoveOut(float toX, float duration, std::function<void()> onDone) {
  _isMovingOut = true;
  _onMovedOut = std::move(onDone);
  // The wrapper clears the flag before the caller's onDone runs, so that callback already sees
  // IsMovingOut() as false.
  Move(toX, duration, [this] {
    _isMovingOut = false;
    auto done = std::move(_onMovedOut);
    _onMovedOut = nullptr;
    if (done) done();
  });
}

void KuvCookCustomer::MoveOutToLeft(float duration, std::function<void()> onDone) {
  MoveOut(HideLeftPos().x, duration, std::move(onDone));
}

void KuvCookCustomer::MoveOutToRight(float duration, std::function<void()> onDone) {
  MoveOut(HideRightPos().x, duration, std::move(onDone));
}

void KuvCookCustomer::MoveOutRandom(float duration, std::function<void()> onDone) {
  MoveOut(RandomHidePos().x, duration, std::move(onDone));
}

void KuvCookCustomer::MoveOutContinue(float duration, std::function<void()> onDone) {
  // Only the sign of the last walk counts. A customer that has not walked yet, or walked no
  // distance, leaves to the left.
  if (_lastDeltaMoveX > 0)
    MoveOutToRight(duration, std::move(onDone));
  else
    MoveOutToLeft(duration, std::move(onDone));
}

void KuvCookCustomer::SetPosHideRandom() {
  engine::Vec3 at = Object().Position();
  at.x = RandomHidePos().x;
  Object().SetPosition(at);
}

void KuvCookCustomer::ResetToInit() {
  if (animator) animator->Play(kAnimIdle);
  if (eyes) eyes->ResetToInit();
  if (mouth) mouth->ResetToInit();
}

void KuvCookCustomer::SetWorry() {
  if (eyes) eyes->SetWorry();
  if (mouth) mouth->SetWorry();
}

void KuvCookCustomer::SetAngry() {
  if (eyes) eyes->SetAngry();
  if (mouth) mouth->SetAngry();
  if (OnAngry) OnAngry();
}

void KuvCookCustomer::SetGrateful() {
  if (eyes) eyes->SetHappy();
  if (animator) animator->Play(kAnimRaiseHands);
  // No grateful mouth is set here: the talk itself moves the mouth.
  TalkByTag("grateful");
}

void KuvCookCustomer::Greet() { TalkByTag("greetings"); }

void KuvCookCustomer::ShakeHead() {
  if (!head) return;
  Zelmo::Tween::PingPongOptions swing;
  swing.From = -kHeadShakeDegrees;
  swing.To = kHeadShakeDegrees;
  swing.Duration = kHeadShakeSwing;
  swing.Count = kHeadShakeSwings;
  _headShake = std::make_unique<Zelmo::Tween::ZSmoothPingPong>(0.0f, swing);
  // The callbacks use head without a check, which the early return above covers at the start; head
  // must stay set until the shake ends.
  _headShake->Current = [this](float degrees) { head->SetLocalRotation(degrees); };
  _headShake->OnDone = [this] {
    // Puts the head upright explicitly, whatever angle the last swing wrote.
    head->SetLocalRotation(0);
    _isShakingHead = false;
  };
  _isShakingHead = true;
}

void KuvCookCustomer::TalkByTag(const std::string& tag) {
  if (mouth) mouth->TalkByTag(tag);
}

void KuvCookCustomer::OnServed(std::function<void()> onDone) {
  SetGrateful();
  _timer.emplace(durationServed.GetRand());
  _onServedDone = std::move(onDone);
  _timer->OnDone = [this] {
    auto done = std::move(_onServedDone);
    _onServedDone = nullptr;
    // The calm face and idle pose come before the callback, so a walk started there is not
    // overridden by the idle state.
    ResetToInit();
    if (done) done();
    _timer.reset();
  };
}

engine::Rect KuvCookCustomer::MaxBounds() const {
  // Empty until the first renderer is seen. Starting from a zero rectangle would wrongly stretch
  // the union to the world origin. Spans of -1 to 1 and 0 to 3 give -1 to 3.
  std::optional<engine::Rect> bounds;
  for (const engine::SpriteRenderer* sr : srBounds) {
    if (!sr) continue;
    engine::Rect b = sr->Bounds();
    bounds =
        bounds ? engine::Rect::FromMinMax({std::min(bounds->x, b.x), std::min(bounds->y, b.y)},
                                          {std::max(bounds->Max().x, b.Max().x), std::max(bounds->Max().y, b.Max().y)})
               : b;
  }
  // With no renderer to measure, the result is a point at the customer's position, so the hide
  // positions fall exactly on the screen edge.
  return bounds.value_or(engine::Rect{Object().Position().x, Object().Position().y, 0, 0});
}

engine::Vec2 KuvCookCustomer::HideRightPos() const {
  if (!_cam) return Object().Position().XY();
  engine::Vec2 edge = _cam->ViewportToWorldPoint({1, 0.5f, 0}).XY();
  // Half the width beyond the edge hides a customer centred on its position: an edge at 9 and a
  // width of 2 give 10. Without a camera the current position is returned, and a walk out goes
  // nowhere.
  return {edge.x + MaxBounds().w * 0.5f, edge.y};
}

engine::Vec2 KuvCookCustomer::HideLeftPos() const {
  if (!_cam) return Object().Position().XY();
  engine::Vec2 edge = _cam->ViewportToWorldPoint({0, 0.5f, 0}).XY();
  return {edge.x - MaxBounds().w * 0.5f, edge.y};
}

engine::Vec2 KuvCookCustomer::RandomHidePos() const {
  return Zelmo::MathExtensions::GetRandom().Next(0, 2) == 1 ? HideLeftPos() : HideRightPos();
}

void KuvCookCustomer::SetWalking(bool walking) {
  if (animator) animator->SetBool(kAnimWalk, walking);
}

void KuvCookCustomer::Update(float dt) {
  const bool paused = _gc && _gc->IsPaused().Value();
  // The animator runs on its own clock, so it is frozen through its speed; returning early would
  // not stop it.
  if (animator) animator->speed = paused ? 0.0f : 1.0f;
  if (paused) return;
  // Slows or speeds up the walk, cheer and head shake together, but not the animator. At a game
  // speed of 0.5, a step of 0.02 s counts as 0.01 s.
  if (_gc) dt *= _gc->GameSpeed();
  if (_twMove) _twMove->Run(dt);
  if (_timer) _timer->UpdateTimer(dt);
  if (_headShake) _headShake->Update(dt);
}

}  // namespace Kuv::Cook
