/*
 * Shows a customer's order in a bubble and ticks its items off as they are served. The customer
 * owns the order; the bubble and its items only point into it, so the order has to stay in place
 * until the bubble is cleared. SetOrder stores the order and has the bubble lay it out, TryServe
 * marks an item and refreshes the check marks, and ClearOrder parks the items before it lets the
 * order go. Item objects are reused through two parked lists, one per kind.
 */
#include "level/KuvCookIceCreamCustomer.h"

#include "cook/KuvCookHudPatience.h"
#include "core/CameraExtensions.h"
#include "core/TransformExt.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamContent.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamPaths.h"
#include "level/LevelRules.h"

namespace Kuv::Cook {

using Zelmo::TransformExt;

// --- bubble items ----------------------------------------------------------------------------------

void KuvCookIceCreamBubbleContentBase::Init(KuvCookIceCreamController&, KuvCookIceCreamBubble& bubble) {
  _bubble = &bubble;
}

// The scale that makes a picture of this height fill the slot, capped at maxScale: a slot of 2
// gives 0.5 for a height of 4. The result 0 means nothing can be measured, and callers then leave
// the scale as it is.
float KuvCookIceCreamBubbleContentBase::FitScale(float height) const {
  if (slotHeight <= 0 || height <= 0) return 0;
  return std::min(maxScale, slotHeight / height);
}

void KuvCookIceCreamBubbleContentBase::SetServed(bool served) {
  _isServed = served;
  SetVisible(*srCheck, served);
}

void KuvCookIceCreamBubbleContentBase::Clear() {
  SetServed(false);
  Object().SetActive(false);
}

void KuvCookIceCreamBubbleContentIceCream::Init(KuvCookIceCreamController& gc, KuvCookIceCreamBubble& bubble) {
  KuvCookIceCreamBubbleContentBase::Init(gc, bubble);
  iceCream->Init(gc);
}

void KuvCookIceCreamBubbleContentIceCream::Set(const KCIceCreamOrderModel& model, float y) {
  _model = &model;
  iceCream->Set(model);
  TransformExt::SetLocalY(*iceCream, y);
  // Tall or short, the ice cream fills its slot, its middle on the slot's.
  const KuvCookIceCreamContent::Span span = iceCream->VerticalSpan();
  // The scale also moves the picture's middle away from its origin, so y is corrected by the
  // scaled middle: a span from -1 to 3 at scale 0.5 is lowered by 0.5.
  if (const float scale = FitScale(span.Height()); scale > 0) {
    TransformExt::SetScale(*iceCream, scale);
    TransformExt::SetLocalY(*iceCream, y - (span.bottom + span.top) * 0.5f * scale);
  }
  iceCream->Object().SetActive(true);
  // The check mark sits beside the item it ticks off.
  TransformExt::SetLocalY(*srCheck, y);
  // An order laid out again after a change may already hold served items, so the check mark is
  // read from the model here too.
  Refresh();
}

void KuvCookIceCreamBubbleContentIceCream::Refresh() { SetServed(_model && _model->IsServed); }

void KuvCookIceCreamBubbleContentIceCream::Clear() {
  KuvCookIceCreamBubbleContentBase::Clear();
  _model = nullptr;
}

void KuvCookIceCreamBubbleContentFB::Init(KuvCookIceCreamController& gc, KuvCookIceCreamBubble& bubble) {
  KuvCookIceCreamBubbleContentBase::Init(gc, bubble);
  _gc = &gc;
}

void KuvCookIceCreamBubbleContentFB::Set(const KCFoodBeverageOrderModel& model, float y) {
  _model = &model;
  srContent->sprite = _gc->OrderArt().Load(IceCreamPaths::Item(model.Id, model.Level));
  TransformExt::SetLocalY(*this, y);
  // Without a sprite the scale counts as 0 and the item keeps the one it had.
  if (const float scale = srContent->sprite ? FitScale(srContent->LocalBounds().h) : 0; scale > 0)
    TransformExt::SetScale(*srContent, scale);
  Refresh();
}

void KuvCookIceCreamBubbleContentFB::Refresh() { SetServed(_model && _model->IsServed); }

void KuvCookIceCreamBubbleContentFB::Clear() {
  KuvCookIceCreamBubbleContentBase::Clear();
  _model = nullptr;
}

// --- bubble ---------------------------------------------------------------------------------------

void KuvCookIceCreamBubble::Init(IKuvCookGameController& gc, KuvCookCustomer& customer, float speed) {
  _iceGc = dynamic_cast<KuvCookIceCreamController*>(&gc);
  // The designer's position and gauge scale are recorded before an order moves or stretches them;
  // FitToItems and KeepInView work from these values, so changes don't add up from order to order.
  _initX = Object().LocalPosition().x;
  _initY = Object().LocalPosition().y;
  if (patienceBar) _gaugeScale = Gauge().LocalScale();
  KuvCookCustomerBubble::Init(gc, customer, speed);
  // An item of each kind made and parked now, at the level's start, rather than in the middle of
  // play at the first order that shows one.
  if (_iceGc && templateIceCream && templateFB) {
    Take(_iceCreams, templateIceCream);
    Take(_fbs, templateFB);
    Clear();
  }
}

// Hands out the item parked last, or makes one when none is parked. Either way it joins
// _curShowing, which is how Clear finds it again.
template <class T>
T& KuvCookIceCreamBubble::Take(std::vector<T*>& parked, const engine::Prefab& templ) {
  T* item = nullptr;
  if (parked.empty()) {
    item = GetWorld().Instantiate(templ, &Object())->GetComponent<T>();
    item->Init(*_iceGc, *this);
  } else {
    item = parked.back();
    parked.pop_back();
  }
  item->Object().SetActive(true);
  _curShowing.push_back(item);
  return *item;
}

void KuvCookIceCreamBubble::SetOrderModel(const KCIceOrderModel& model) {
  LayOut(model);
  Show();
}

void KuvCookIceCreamBubble::ShowChangedOrder() {
  if (!_orderModel) return;
  // LayOut clears _orderModel first, but its reference is bound to the order itself, so it stays
  // valid and the pointer is set again.
  LayOut(*_orderModel);
  Pop();
}

void KuvCookIceCreamBubble::LayOut(const KCIceOrderModel& model) {
  Clear();
  _orderModel = &model;
  int n = model.TotalOrders();
  // The lowest item's height; the others stack upwards. Three items stand at -1.5, 0.5 and 2.5, a
  // single one at 0.5.
  float y = kItemHeight * 0.5f - static_cast<float>(n) * kItemHeight * 0.5f + 0.5f;
  for (const KCIceCreamOrderModel& iceCream : model.IceCreams) {
    Take(_iceCreams, templateIceCream).Set(iceCream, y);
    y += kItemHeight;
  }
  for (const KCFoodBeverageOrderModel& item : model.FoodBeverages) {
    Take(_fbs, templateFB).Set(item, y);
    y += kItemHeight;
  }
  // The background gets its picture and place first, because KeepInView measures it.
  FitToItems(n);
  KeepInView();
}

void KuvCookIceCreamBubble::KeepInView() {
  engine::Camera* camera = _iceGc ? _iceGc->RenderCamera() : nullptr;
  if (!camera || !srBack) return;
  // Beside the head on the side that stays on screen: the right unless that is cut off.
  TransformExt::SetLocalX(*this, std::abs(_initX));
  // Measured only after the move to the right, since the bounds follow the bubble; one left on the
  // other side by its last order gets a new try.
  if (srBack->Bounds().Max().x > Zelmo::CameraExtensions::OrthoBounds(*camera).Max().x)
    TransformExt::SetLocalX(*this, -std::abs(_initX));
}

void KuvCookIceCreamBubble::FitToItems(int count) {
  if (!srBack || sprBacks.empty() || count < 1) return;
  // Orders longer than the list of pictures use the last one: five items with three pictures give
  // index 2. The gauge below still stretches by the full count.
  const int index = std::min(count, static_cast<int>(sprBacks.size())) - 1;
  srBack->sprite = sprBacks[static_cast<std::size_t>(index)];
  // Items are centred on y 0.5: the picture grows down by one item per item past the first.
  const float grow = kItemHeight * static_cast<float>(index);
  TransformExt::SetLocalY(*this, _initY - grow * 0.5f * Object().LocalScale().y);
  TransformExt::SetLocalY(*srBack, backCentreY);
  // The items' middle is 0.5 whatever their count (the first at 1.5 - n, 2 apart).
  if (patienceBar) {
    engine::SceneObject& gauge = Gauge();
    gauge.SetLocalPosition({gauge.LocalPosition().x, 0.5f, gauge.LocalPosition().z});
    gauge.SetLocalScale({_gaugeScale.x * static_cast<float>(count), _gaugeScale.y, _gaugeScale.z});
  }
}

// The object to move and stretch is the bar's parent where it has one, otherwise the bar itself.
// Callers check patienceBar first.
engine::SceneObject& KuvCookIceCreamBubble::Gauge() {
  return patienceBar->Object().Parent() ? *patienceBar->Object().Parent() : patienceBar->Object();
}

void KuvCookIceCreamBubble::Refresh() {
  for (KuvCookIceCreamBubbleContentBase* item : _curShowing) item->Refresh();
}

// Returns each shown item to the parked list of its kind and drops the pointers into the order. A
// second call finds nothing shown and changes nothing.
void KuvCookIceCreamBubble::Clear() {
  for (KuvCookIceCreamBubbleContentBase* item : _curShowing) {
    if (auto* iceCream = dynamic_cast<KuvCookIceCreamBubbleContentIceCream*>(item))
      _iceCreams.push_back(iceCream);
    else if (auto* fb = dynamic_cast<KuvCookIceCreamBubbleContentFB*>(item))
      _fbs.push_back(fb);
    item->Clear();
  }
  _curShowing.clear();
  _orderModel = nullptr;
}

// --- customer -------------------------------------------------------------------------------------

void KuvCookIceCreamCustomer::Init(IKuvCookGameController& gc, const CharacterBuilding::KChBuilderConfig& chConfig,
                                   const CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData patienceSpeed) {
  KuvCookCustomer::Init(gc, chConfig, chModel, patienceSpeed);
  bubble->Init(gc, *this, patienceSpeed.GetRand());
}

void KuvCookIceCreamCustomer::SetOrder(KCIceOrderModel model) {
  // Stored before the bubble sees it: the bubble keeps the address, and the parameter is gone when
  // this returns.
  _order = std::move(model);
  bubble->SetOrderModel(*_order);
}

template <class T>
bool KuvCookIceCreamCustomer::Serve(const T& item) {
  // The order is asked last because a successful TryServe already ticks the item off; a customer
  // in the middle of a hand-over must not lose an item that way.
  if (IsBeingServed || !_order || !_order->TryServe(item)) return false;
  bubble->Refresh();
  return true;
}

bool KuvCookIceCreamCustomer::TryServe(const KCIceCreamOrderModel& iceCream) { return Serve(iceCream); }
bool KuvCookIceCreamCustomer::TryServe(const KCFoodBeverageOrderModel& item) { return Serve(item); }

// Rewrites the order in place, so the bubble needs a new layout and not just fresh check marks.
// False, with nothing changed on screen, when there is no order or the rules find nothing to
// change.
bool KuvCookIceCreamCustomer::ReorderIceCream(const KCIceCreamOrderModel& built) {
  if (!_order || !LevelRules::ReorderIceCream(built, *_order)) return false;
  bubble->ShowChangedOrder();
  return true;
}

// No order counts as all served, while IsWrongIceCreamOrder answers false without one.
bool KuvCookIceCreamCustomer::IsAllOrdersServed() const { return !_order || _order->IsAllServed(); }

bool KuvCookIceCreamCustomer::CanGetLike() const { return LevelRules::IsLike(CurPatienceAmount()); }

bool KuvCookIceCreamCustomer::IsWrongIceCreamOrder(const KCIceCreamOrderModel& iceCream) const {
  return _order && _order->IsWrongIceCream(iceCream);
}

void KuvCookIceCreamCustomer::ClearOrder() {
  KuvCookCustomer::ClearOrder();
  bubble->Hide();
  // The bubble's items point into the order: park them with it.
  bubble->Clear();
  // The old order's storage is set aside for reuse. Moving from it leaves _order still engaged, so
  // the reset is what makes later checks see no order.
  if (_order) _spareOrder = std::move(*_order);
  _order.reset();
}

KuvCookIceCreamCustomer& KuvCookIceCreamCustomer::HideBubble() {
  bubble->Hide();
  return *this;
}

// Patience lives in the bubble; these calls only pass through to it.
float KuvCookIceCreamCustomer::CurPatienceAmount() const { return bubble->CurPatienceAmount(); }
void KuvCookIceCreamCustomer::SetCurPatienceAmount(float amount) { bubble->SetCurPatienceAmount(amount); }
bool KuvCookIceCreamCustomer::IsImpatient() const { return bubble->IsImpatient(); }
void KuvCookIceCreamCustomer::FillMax() { bubble->FillMax(); }

}  // namespace Kuv::Cook
