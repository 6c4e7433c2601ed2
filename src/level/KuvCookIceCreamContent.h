#pragma once
// A drawing of one ordered item from its order model: an ice cream as cone, scoops and topping,
// or a milkshake or cupcake as one picture, each at the player's current level of the
// ingredient. The flying copy of a served item and the pictures in the order bubbles use it.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/SpriteRenderer.h"
#include "level/KuvCacheGO.h"
#include "records/KCIceOrderModel.h"
#include "tween/ZBezierCurve.h"

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KuvCookIceCreamContent : public engine::Component {
 public:
  static constexpr float kScoopSpacing = 0.8f;

  engine::Prefab templateSr;                    // one layer: a sprite renderer
  engine::SpriteRenderer* srTopping = nullptr;  // designer-set
  // Designer-set: the empty top of a scoop's picture above its dome (units), which VerticalSpan
  // leaves out.
  float scoopBlankTop = 0;

  void Init(KuvCookIceCreamController& gc);
  // Draws either kind of item; anything else changes nothing.
  KuvCookIceCreamContent& Set(const IOrderModel& model);
  KuvCookIceCreamContent& Set(const KCIceCreamOrderModel& model);
  KuvCookIceCreamContent& Set(const KCFoodBeverageOrderModel& model);
  // Flies the drawing from `from` to `to` along an arc bulging up and back, then onLanded with
  // this drawing.
  void Move(engine::Vec2 from, engine::Vec2 to, float duration, std::function<void(KuvCookIceCreamContent&)> onLanded);

  const std::vector<engine::SpriteRenderer*>& Layers() const { return _cache->ActiveItems(); }
  // The lowest and highest points of what is drawn (topping included, the scoops' blank tops
  // not), in the drawing's own units before its scale; {0, 0} when nothing is drawn.
  struct Span {
    float bottom = 0, top = 0;
    float Height() const { return top - bottom; }
  };
  Span VerticalSpan() const;
  bool IsMoving() const { return _mover.has_value(); }
  void Update(float dt) override;

 private:
  engine::SpriteRenderer& TakeLayer(std::string_view path, int sortingOrder);
  void ReturnLayers();

  KuvCookIceCreamController* _gc = nullptr;
  std::unique_ptr<KuvCacheGO<engine::SpriteRenderer>> _cache;
  // The flight, kept in place: a hand-over at every serve allocates nothing.
  std::optional<Zelmo::Tween::ZBezierCurve> _mover;
  std::function<void(KuvCookIceCreamContent&)> _onLanded;
};

}  // namespace Kuv::Cook
