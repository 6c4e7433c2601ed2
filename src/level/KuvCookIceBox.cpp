#include "level/KuvCookIceBox.h"

#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamPaths.h"

namespace Kuv::Cook {

KuvCookIceCone& KuvCookIceCone::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _pulser = std::make_unique<KuvCookPulser>(&Object());
  return *this;
}

void KuvCookIceCone::SetModel(const KCIceConeModel& model) {
  _model = model;
  ShowSprite(*sr, IceCreamPaths::Item(model.id, model.lvl));
}

void KuvCookIceCone::OnPointerDown(engine::PointerEventData&) {
  if (!_gc) return;
  _pulser->Pulse();
  _gc->AnswerPress();
}

void KuvCookIceCone::OnPointerClick(engine::PointerEventData&) {
  if (_gc) _gc->OnSelectCone(*this);
}

void KuvCookIceCone::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

KuvCookIceBox& KuvCookIceBox::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _pulser = std::make_unique<KuvCookPulser>(&Object());
  return *this;
}

void KuvCookIceBox::SetModel(const KCIceCreamModel& model) {
  _model = model;
  ShowSprite(*sr, IceCreamPaths::Box(model.id, model.lvl));
}

void KuvCookIceBox::SetLocked() {
  _isLocked = true;
  ShowSprite(*sr, IceCreamPaths::BoxLid(id));
}

void KuvCookIceBox::OnPointerDown(engine::PointerEventData&) {
  if (!_gc) return;
  _pulser->Pulse();
  if (!_isLocked) _gc->AnswerPress();
}

void KuvCookIceBox::OnPointerClick(engine::PointerEventData&) {
  if (_gc && !_isLocked) _gc->OnSelectBox(*this);
}

void KuvCookIceBox::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

KuvCookIceToppingBox& KuvCookIceToppingBox::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _pulser = std::make_unique<KuvCookPulser>(&Object());
  return *this;
}

void KuvCookIceToppingBox::SetModel(const KCIceToppingModel& model, bool isUnlocked) {
  if (!isUnlocked) return;
  _model = model;
  ShowSprite(*srFill, IceCreamPaths::ToppingBox(model.id, model.lvl));
  SetVisible(*srLid, false);
}

void KuvCookIceToppingBox::OnPointerDown(engine::PointerEventData&) {
  if (!_gc || !_model) return;
  _pulser->Pulse();
  _gc->AnswerPress();
}

void KuvCookIceToppingBox::OnPointerClick(engine::PointerEventData&) {
  if (_gc && _model) _gc->OnSelectTopping(*this);
}

void KuvCookIceToppingBox::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

}  // namespace Kuv::Cook
