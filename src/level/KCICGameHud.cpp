/*
 * Drives the widgets of the level display. The objective counter follows its bar's full state or
 * is fed coin totals, the earned coins count up through a tween that Update advances, and the
 * candy jar passes clicks to the game controller. Each widget needs its Init first, as that
 * creates or sets what the other calls use.
 */
#include "level/KCICGameHud.h"

#include <algorithm>

#include "audio/ISceneAudioController.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamController.h"

namespace Kuv::Cook {

void KCICGameHudServe::Init(int maxStep, int initStep) {
  KuvCookHudProgressBar::Init(maxStep, initStep);
  imgCheck->Object().SetActive(false);
  // Reports of not full are ignored, so the mark stays once shown until SetChecked(false) or
  // another Init hides it.
  _fullSubscription = IsFull().Subscribe([this](const bool& full) {
    if (!full) return;
    SetChecked(true);
    _pulser->Pulse();
  });
}

// Call after Init, because the coin text reads _maxStep: a target of 40 starts as "0/40".
void KCICGameHudServe::SetType(ServeType type) {
  if (type == ServeType::Coins) SetText("0/" + std::to_string(_maxStep));
  imgIcon->sprite = ServeIcon::Find(sprIcons, type);
}

void KCICGameHudServe::ShowCoins(int coins) {
  SetText(std::to_string(coins) + "/" + std::to_string(_maxStep));
  // With a target of 40, 30 coins fill 0.75 and 50 coins stop at 1, though the text still reads
  // "50/40". The zero check avoids a division by zero.
  FillTo(_maxStep > 0 ? std::min(1.0f, static_cast<float>(coins) / static_cast<float>(_maxStep)) : 0.0f);
}

void KCICGameHudServe::SetChecked(bool checked) { imgCheck->Object().SetActive(checked); }

void KCICGameHudEarnedCoins::Init(int defaultCoins) {
  _pulser = std::make_unique<KuvPulser>(&Object());
  _countTiming = std::make_shared<Zelmo::Tween::Timing>(kCountDuration);
  SetText(defaultCoins);
}

void KCICGameHudEarnedCoins::SetText(int coins) {
  _cur = coins;
  txtCoins->text = std::to_string(coins);
}

void KCICGameHudEarnedCoins::Change(int next) {
  _pulser->Pulse();
  _next = next;
  // Starts from the number on screen, so a change during a count goes on from there without a
  // jump.
  _tw.emplace(_countTiming, _cur, next);
  _tw->OnLerp = [this](int value) { SetText(value); };
  _tw->OnDone = [this] { _tw.reset(); };
}

void KCICGameHudEarnedCoins::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
}

void KCICGameCandyJar::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _sfx = gc.SceneStarter()->RequireController<ISceneAudioController>();
  _pulser = std::make_unique<KuvPulser>(&Object());
  SetCount(gc.DataProvider()->ProgressModel().candyCount);
  Object().SetActive(gc.CurLevelIdx() >= lvlToShow);
}

void KCICGameCandyJar::SetCount(int count) {
  _curCount = count;
  txtCount->text = std::to_string(count);
  // One candy left shows only the first picture, two or more show them all, and zero shows none.
  for (std::size_t i = 0; i < candies.size(); ++i) SetVisible(*candies[i], count >= 2 || (count == 1 && i == 0));
}

void KCICGameCandyJar::OnPointerClick(engine::PointerEventData&) {
  if (!_gc) return;
  _pulser->Pulse();
  // The count drops only when the controller reports a candy used; an empty jar never asks it.
  if (_curCount > 0 && _gc->UseCandy()) {
    SetCount(_curCount - 1);
    return;
  }
  if (_sfx) _sfx->Play("bomb");
}

void KCICGameCandyJar::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace Kuv::Cook
