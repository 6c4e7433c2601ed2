/*
 * Ties one customer to the patience gauge in its order bubble. The gauge's worry, anger and empty
 * flags arrive through subscriptions and become faces or the OnIgnored event. Init must run before
 * the bubble is shown, since it stores both partners and the resting scale that Pop works from.
 */
#include "cook/KuvCookCustomerBubble.h"

#include "cook/IKuvCookGameController.h"
#include "cook/KuvCookCustomer.h"
#include "cook/KuvCookHudPatience.h"
#include "engine/SceneObject.h"

namespace Kuv::Cook {

void KuvCookCustomerBubble::Init(IKuvCookGameController& gc, KuvCookCustomer& customer, float speed) {
  _gc = &gc;
  _customer = &customer;
  // Read while the bubble is at rest, because Pop adds its swell to this value.
  _initScale = Object().LocalScale().x;
  if (patienceBar) {
    KuvCookHudPatience::InitOptions options;
    options.Speed = speed;
    patienceBar->Init(gc, options);
    // Dropping the old subscriptions first keeps a repeated Init from delivering each mood twice.
    _subscriptions.Clear();
    _subscriptions += patienceBar->IsWorry().Subscribe(this, &KuvCookCustomerBubble::OnWorry);
    _subscriptions += patienceBar->IsAngry().Subscribe(this, &KuvCookCustomerBubble::OnAngry);
    _subscriptions += patienceBar->IsEmpty().Subscribe(this, &KuvCookCustomerBubble::OnEmpty);
  }
  _pulser = std::make_unique<KuvPulser>(&Object());
  Hide();
}

void KuvCookCustomerBubble::Show() {
  Object().SetActive(true);
  Pop();
  if (patienceBar) patienceBar->Run();
}

void KuvCookCustomerBubble::Pop() {
  _pingPong.emplace(0.0f, 1.0f, 0.1f, 2);
  _pingPong->Current = [this](float t) {
    // Absolute rather than cumulative, so a pop restarted halfway cannot make the bubble grow for
    // good. A rest scale of 0.85 swells to 0.95 at t = 1.
    float scale = _initScale + 0.1f * engine::Clamp01(t);
    Object().SetLocalScale({scale, scale, scale});
  };
  _pingPong->OnDone = [this] { _pingPong.reset(); };
}

void KuvCookCustomerBubble::Hide() {
  if (patienceBar) patienceBar->Clear();
  Object().SetActive(false);
}

void KuvCookCustomerBubble::FillMax() {
  if (_pulser) _pulser->Pulse();
  // The mood handlers ignore flags that turn false, so the calm face has to be restored here.
  if (_customer) _customer->ResetToInit();
  if (patienceBar) patienceBar->Run();
}

float KuvCookCustomerBubble::CurPatienceAmount() const { return patienceBar ? patienceBar->CurFillAmount : 0; }

void KuvCookCustomerBubble::SetCurPatienceAmount(float amount) {
  if (patienceBar) patienceBar->CurFillAmount = amount;
}

bool KuvCookCustomerBubble::IsImpatient() const { return patienceBar && patienceBar->IsEmpty().Value(); }

void KuvCookCustomerBubble::Update(float dt) {
  if (!_gc || !_gc->CanUpdateGameProgress()) return;
  if (_pingPong) _pingPong->Update(dt);
  if (_pulser) _pulser->Update(dt);
}

void KuvCookCustomerBubble::OnWorry(bool worried) {
  if (worried && _customer) _customer->SetWorry();
}

void KuvCookCustomerBubble::OnAngry(bool angry) {
  if (angry && _customer) _customer->SetAngry();
}

void KuvCookCustomerBubble::OnEmpty(bool empty) {
  if (empty && _customer && _customer->OnIgnored) _customer->OnIgnored();
}

}  // namespace Kuv::Cook
