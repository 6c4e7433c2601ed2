/*
 * Runs the baking cycle through one observable flag, open or closed, and shows or hides the
 * product on a tray slot. A tap and the timer's end merely change the flag; the subscriber then
 * sets the doors and, on closing, starts the bake. Oven and product do not refer to each other, so
 * whoever sets OnBaked decides what the batch fills.
 */
#include "level/KuvCookOven.h"

#include "audio/ISceneAudioController.h"
#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookHudRadialProgress.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamPaths.h"

namespace Kuv::Cook {

void KuvCookOven::Init(IKuvCookGameController& gc, const KuvCookOvenModel& model) {
  Object().SetActive(true);
  _model = model;
  _sfx = gc.SceneStarter()->RequireController<ISceneAudioController>();
  ShowSprite(*srBody, IceCreamPaths::Oven(model.lvl, "body"));
  ShowSprite(*srOpen, IceCreamPaths::Oven(model.lvl, "dooropen"));
  ShowSprite(*srClose, IceCreamPaths::Oven(model.lvl, "doorclose"));
  timer->Init(gc, model.duration);
  timer->OnDone = [this] { BakingDone(); };
  // Subscribed before the flag is set, so that the first true already shows the open door and
  // hides the glow and the timer.
  _openSubscription = _isOpen.Subscribe([this](const bool& open) { OnOpenChanged(open); });
  _isOpen.Next(true);
  _pulser = std::make_unique<KuvCookPulser>(&Object());
}

void KuvCookOven::OnPointerClick(engine::PointerEventData&) {
  if (!_pulser) return;
  _pulser->Pulse();
  // Publishing false is what starts the bake, through OnOpenChanged. While the door is closed a
  // tap leaves the flag alone, so the timer is not restarted.
  if (_isOpen.Value()) _isOpen.Next(false);
}

void KuvCookOven::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KuvCookOven::OnOpenChanged(bool open) {
  SetVisible(*srOpen, open);
  SetVisible(*srClose, !open);
  if (!open) {
    Bake();
    return;
  }
  SetVisible(*srBaking, false);
  timer->Object().SetActive(false);
}

void KuvCookOven::Bake() {
  if (_sfx) _sfx->Play(sfxBakeStart);
  if (OnStart) OnStart();
  timer->Object().SetActive(true);
  timer->Run();
  SetVisible(*srBaking, true);
}

void KuvCookOven::BakingDone() {
  if (_sfx) _sfx->Play(sfxBakeDone);
  // The door opens before OnBaked is called, so its listener finds the oven open with the timer
  // hidden.
  _isOpen.Next(true);
  if (OnBaked) OnBaked();
}

void KuvCookOvenProduct::Init(const KuvCookOvenProductModel& model, int sortOrder) {
  _model = model;
  srBounds->sortingOrder = sortOrder;
  ShowSprite(*srTarget, IceCreamPaths::Prefixed(resourcePrefix, model.lvl));
  srTarget->sortingOrder = sortOrder + 1;
  SetVisible(*srTarget, false);
  // Pulses the product's own object rather than this component's.
  _pulser = std::make_unique<KuvCookPulser>(&srTarget->Object());
}

// Needs Init first, which creates the pulser.
void KuvCookOvenProduct::Show() {
  SetVisible(*srTarget, true);
  _pulser->Pulse();
}

void KuvCookOvenProduct::Hide() { SetVisible(*srTarget, false); }

void KuvCookOvenProduct::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace Kuv::Cook
