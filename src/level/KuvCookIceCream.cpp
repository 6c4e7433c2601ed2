#include "level/KuvCookIceCream.h"

#include <algorithm>

#include "core/TransformExt.h"
#include "engine/ParticleEffect.h"
#include "engine/World.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamPaths.h"

namespace Kuv::Cook {

using Zelmo::TransformExt;

void KuvCookIce::SetModel(const KCIceCreamModel& model, int idx, float y) {
  _model = model;
  ShowSprite(*sr, IceCreamPaths::Item(model.id, model.lvl));
  sr->sortingOrder = idx;
  TransformExt::SetLocalY(*this, y);
}

void KuvCookIce::Clear() { sr->sprite = nullptr; }

void KuvCookIceTopping::Init() {
  SetVisible(*srTarget, false);
  _pulser = std::make_unique<KuvCookPulser>(&Object());
}

void KuvCookIceTopping::SetModel(const KCIceToppingModel& model, engine::Vec3 pos) {
  _model = model;
  TransformExt::SetWorldPos(*this, pos);
  ShowSprite(*srTarget, IceCreamPaths::Topping(model.id, model.lvl));
  SetVisible(*srTarget, true);
  _pulser->Pulse();
}

void KuvCookIceTopping::Clear() {
  _model.reset();
  srTarget->sprite = nullptr;
  SetVisible(*srTarget, false);
}

void KuvCookIceTopping::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KuvCookIceCream::Init(KuvCookIceCreamController& gc, float x) {
  _gc = &gc;
  _maxCreamStack = gc.CurLevel().maxCream;
  TransformExt::SetLocalX(*this, x);
  _pulser = std::make_unique<KuvCookPulser>(&Object());
  _cacheCream = std::make_unique<KuvCacheGO<KuvCookIce>>(templateIce, parentIce);
  _doubleTapCheck = std::make_unique<KuvDoubleTapChecker>(kDoubleTapMs, GetWorld().GetTime());
  if (templateFxReady) {
    _fxReady = GetWorld().Instantiate(templateFxReady, &Object());
    _fxReady->SetActive(false);
  }
}

void KuvCookIceCream::SetConeModel(const KCIceConeModel& model) {
  _coneModel = model;
  ShowSprite(*srCone, IceCreamPaths::Item(model.id, model.lvl));
  if (_fxReady) _fxReady->SetActive(true);
  Changed();
}

void KuvCookIceCream::AddCream(const KCIceCreamModel& model) {
  if (!HasCone() || HasCreamFull()) return;
  int n = CreamCount() + 1;
  _cacheCream->Release([&](KuvCookIce& ice) {
    ice.Object().SetActive(true);
    ice.SetModel(model, n, static_cast<float>(n - 1));
  });
  Changed();
}

void KuvCookIceCream::AddTopping(const KCIceToppingModel& model) {
  if (!HasCone() || !HasCream() || HasTopping()) return;
  if (!_topping) {
    _topping = GetWorld().Instantiate(templateTopping, &Object())->GetComponent<KuvCookIceTopping>();
    _topping->Init();
  }
  _toppingModel = model;
  engine::Vec3 top = _cacheCream->ActiveItems().back()->Object().Position();
  _topping->SetModel(model, {top.x, top.y + 0.2f, top.z});
  Changed();
}

void KuvCookIceCream::ClearCurrent() {
  _coneModel.reset();
  _toppingModel.reset();
  srCone->sprite = nullptr;
  _cacheCream->Retain([](KuvCookIce& ice) {
    ice.Clear();
    ice.Object().SetActive(false);
  });
  if (_topping) _topping->Clear();
  _doubleTapCheck->Clear();
  if (_fxReady) _fxReady->SetActive(false);
}

float KuvCookIceCream::ConeWidth() const { return srCone->sprite ? srCone->sprite->UnitSize().x : 0.0f; }

const KCIceCreamOrderModel& KuvCookIceCream::OrderModel() const {
  auto assign = [](std::optional<std::string>& id, const auto& model) {
    if (model)
      id = model->id;
    else
      id.reset();
  };
  assign(_built.ConeId, _coneModel);
  assign(_built.ToppingId, _toppingModel);
  const auto& scoops = _cacheCream->ActiveItems();
  _built.CreamIds.resize(scoops.size());
  for (std::size_t i = 0; i < scoops.size(); ++i) _built.CreamIds[i] = scoops[i]->Model().id;
  _built.IsServed = false;
  return _built;
}

void KuvCookIceCream::OnPointerDown(engine::PointerEventData&) {
  if (!HasCone()) return;
  _pulser->Pulse();
  _gc->AnswerPress();
}

void KuvCookIceCream::OnPointerClick(engine::PointerEventData&) {
  if (!HasCone()) return;
  if (_gc->OnTapIceCream()) {
    ClearCurrent();
    return;
  }
  // The controller refuses a throw while input is refused or the level is over; the ice cream
  // stays then.
  if (_doubleTapCheck->Tap() && _gc->OnTrashIceCream()) ClearCurrent();
}

void KuvCookIceCream::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KuvCookIceCream::Changed() {
  _pulser->Pulse();
  OnUpdated.Invoke();
}

}  // namespace Kuv::Cook
