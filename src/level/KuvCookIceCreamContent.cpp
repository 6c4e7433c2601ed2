#include "level/KuvCookIceCreamContent.h"

#include <algorithm>
#include <optional>

#include "core/TransformExt.h"
#include "level/KuvCookIceCreamArt.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamPaths.h"

namespace Kuv::Cook {

using Zelmo::TransformExt;

void KuvCookIceCreamContent::Init(KuvCookIceCreamController& gc) {
  _gc = &gc;
  _cache = std::make_unique<KuvCacheGO<engine::SpriteRenderer>>(templateSr, &Object());
}

KuvCookIceCreamContent& KuvCookIceCreamContent::Set(const IOrderModel& model) {
  if (const auto* iceCream = dynamic_cast<const KCIceCreamOrderModel*>(&model)) return Set(*iceCream);
  if (const auto* item = dynamic_cast<const KCFoodBeverageOrderModel*>(&model)) return Set(*item);
  return *this;
}

KuvCookIceCreamContent& KuvCookIceCreamContent::Set(const KCIceCreamOrderModel& model) {
  ReturnLayers();
  int index = 1;
  const std::string coneId = model.ConeId.value_or("");
  engine::SpriteRenderer& cone = TakeLayer(IceCreamPaths::Item(coneId, _gc->IngredLevel(coneId)), index++);
  float y = cone.sprite ? -cone.sprite->UnitSize().y * 0.5f : 0.0f;
  TransformExt::SetLocalY(cone, y);
  y += 0.1f;
  engine::SpriteRenderer* last = &cone;
  for (const std::string& creamId : model.CreamIds) {
    last = &TakeLayer(IceCreamPaths::Item(creamId, _gc->IngredLevel(creamId)), index++);
    y += kScoopSpacing;
    TransformExt::SetLocalY(*last, y);
  }
  if (!model.ToppingId || model.ToppingId->empty()) {
    SetVisible(*srTopping, false);
    srTopping->sprite = nullptr;
  } else {
    srTopping->sprite =
        _gc->OrderArt().Load(IceCreamPaths::Topping(*model.ToppingId, _gc->IngredLevel(*model.ToppingId)));
    SetVisible(*srTopping, true);
    srTopping->sortingOrder = index;
    TransformExt::SetWorldPos(*srTopping, TransformExt::WorldPos(*last));
  }
  Zelmo::ResourcesExt::UnloadUnusedAssets(GetWorld());
  return *this;
}

KuvCookIceCreamContent& KuvCookIceCreamContent::Set(const KCFoodBeverageOrderModel& model) {
  ReturnLayers();
  SetVisible(*srTopping, false);
  TransformExt::SetLocalY(TakeLayer(IceCreamPaths::Item(model.Id, _gc->IngredLevel(model.Id)), 1), 0.0f);
  Zelmo::ResourcesExt::UnloadUnusedAssets(GetWorld());
  return *this;
}

void KuvCookIceCreamContent::Move(engine::Vec2 from, engine::Vec2 to, float duration,
                                  std::function<void(KuvCookIceCreamContent&)> onLanded) {
  TransformExt::SetWorldPos(*this, from);
  engine::Vec2 control = (from + to) * 0.5f + engine::Vec2{to.x - from.x >= 0 ? -2.0f : 2.0f, 2.0f};
  _onLanded = std::move(onLanded);
  _mover.emplace(from, to, control, duration, 0.0f);
  _mover->Cur = [this](engine::Vec2 p) { TransformExt::SetWorldPos(*this, p); };
  _mover->OnDone = [this] {
    // The callback may send this drawing off again: it is taken out first, the curve dropped.
    auto landed = std::move(_onLanded);
    _onLanded = nullptr;
    _mover.reset();
    if (landed) landed(*this);
  };
}

void KuvCookIceCreamContent::Update(float dt) {
  if (_mover) _mover->Update(dt);
}

engine::SpriteRenderer& KuvCookIceCreamContent::TakeLayer(std::string_view path, int sortingOrder) {
  engine::SpriteRenderer& layer = _cache->Release();
  layer.sprite = _gc->OrderArt().Load(path);
  layer.sortingOrder = sortingOrder;
  SetVisible(layer, true);
  return layer;
}

void KuvCookIceCreamContent::ReturnLayers() {
  _cache->Retain([](engine::SpriteRenderer& layer) {
    layer.sprite = nullptr;
    SetVisible(layer, false);
  });
}

KuvCookIceCreamContent::Span KuvCookIceCreamContent::VerticalSpan() const {
  std::optional<Span> span;
  auto add = [&span](const engine::SpriteRenderer& sr, float blankTop) {
    if (!sr.sprite || !sr.Enabled()) return;
    const engine::Rect box = sr.LocalBounds();
    const float y = sr.Object().LocalPosition().y;
    const Span piece{y + box.y, y + box.y + box.h - blankTop};
    span = span ? Span{std::min(span->bottom, piece.bottom), std::max(span->top, piece.top)} : piece;
  };
  // The first layer is the cone (or the one picture of a drink or cake); the others are scoops.
  for (std::size_t i = 0; i < Layers().size(); ++i) add(*Layers()[i], i == 0 ? 0 : scoopBlankTop);
  if (srTopping) add(*srTopping, 0);
  return span.value_or(Span{});
}

}  // namespace Kuv::Cook
