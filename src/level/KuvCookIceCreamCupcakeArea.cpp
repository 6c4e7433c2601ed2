/*
 * Builds the tray's cupcakes, spreads them in a row and passes taps on to the controller. Init has
 * to come first: it stores the controller, and until then both pointer handlers return at once.
 * Press and click look for the nearest shown product in the same way, but the press only gives the
 * controller's quick answer, while the click offers the product and hides it once the controller
 * has accepted it.
 */
#include "level/KuvCookIceCreamCupcakeArea.h"

#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookShelfTap.h"

namespace Kuv::Cook {

void KuvCookIceCreamCupcakeArea::Init(KuvCookIceCreamController& gc, const KuvCookOvenProductModel& model, int count) {
  Object().SetActive(true);
  _gc = &gc;
  _model = model;
  for (int i = 0; i < count; ++i) {
    auto* product = GetWorld().Instantiate(templateProduct, parentProduct)->GetComponent<KuvCookOvenProduct>();
    _products.push_back(product);
  }
  if (_products.empty()) return;
  // Slots side by side without spacing, centred on the area.
  const engine::SpriteRenderer& bounds = *_products.front()->srBounds;
  float w = bounds.sprite ? bounds.sprite->UnitSize().x : 0.0f;
  int baseOrder = bounds.sortingOrder;
  // The first slot's centre, half a width in from the row's left edge: with w 2 and count 3 the
  // slots stand at -2, 0 and 2.
  float x = w * 0.5f - static_cast<float>(count) * w * 0.5f;
  for (int i = 0; i < count; ++i) {
    KuvCookOvenProduct* product = _products[static_cast<std::size_t>(i)];
    Zelmo::TransformExt::SetLocalX(*product, x);
    product->Init(model, baseOrder + i);
    x += w;
  }
  _showing.reserve(_products.size());
}

void KuvCookIceCreamCupcakeArea::SetReady() {
  for (KuvCookOvenProduct* product : _products) product->Show();
}

void KuvCookIceCreamCupcakeArea::OnPointerDown(engine::PointerEventData& e) {
  if (!_gc || !_gc->RenderCamera()) return;
  if (NearestShownItem(
          _products, _showing, [](const KuvCookOvenProduct& p) { return p.IsShowing(); }, e, *_gc->RenderCamera()))
    _gc->AnswerPress();
}

void KuvCookIceCreamCupcakeArea::OnPointerClick(engine::PointerEventData& e) {
  if (!_gc || !_gc->RenderCamera()) return;
  KuvCookOvenProduct* nearest = NearestShownItem(
      _products, _showing, [](const KuvCookOvenProduct& p) { return p.IsShowing(); }, e, *_gc->RenderCamera());
  if (nearest && _gc->OnSelectCupcake(*nearest)) nearest->Hide();
}

}  // namespace Kuv::Cook
