#pragma once
// The ice-cream shop's customer: the generic customer with an order, shown item by item in its
// bubble, each item ticked off once it is served.
#include <memory>
#include <optional>
#include <vector>

#include "cook/KuvCookCustomer.h"
#include "cook/KuvCookCustomerBubble.h"
#include "engine/Prefab.h"
#include "engine/SpriteRenderer.h"
#include "records/KCIceOrderModel.h"

namespace Kuv::Cook {

class KuvCookIceCreamController;
class KuvCookIceCreamContent;
class KuvCookIceCreamBubble;

class KuvCookIceCreamBubbleContentBase : public engine::Component {
 public:
  engine::SpriteRenderer* srCheck = nullptr;  // designer-set check mark
  // Designer-set: the picture is scaled to fill this height of its slot (bubble units), centred
  // on the slot, but never past maxScale; 0 keeps the picture's own scale.
  float slotHeight = 0;
  float maxScale = 1;

  virtual void Refresh() = 0;
  // Unserved, check mark hidden, the item hidden.
  virtual void Clear();
  virtual void Init(KuvCookIceCreamController& gc, KuvCookIceCreamBubble& bubble);
  void SetServed(bool served);
  bool IsServed() const { return _isServed; }

 protected:
  // The scale that makes a picture of this height fill the slot.
  float FitScale(float height) const;

  KuvCookIceCreamBubble* _bubble = nullptr;

 private:
  bool _isServed = false;
};

class KuvCookIceCreamBubbleContentIceCream : public KuvCookIceCreamBubbleContentBase {
 public:
  KuvCookIceCreamContent* iceCream = nullptr;  // designer-set drawing

  void Init(KuvCookIceCreamController& gc, KuvCookIceCreamBubble& bubble) override;
  void Set(const KCIceCreamOrderModel& model, float y);
  void Refresh() override;
  void Clear() override;
  const KCIceCreamOrderModel* Model() const { return _model; }

 private:
  const KCIceCreamOrderModel* _model = nullptr;  // an item of the bubble's order
};

class KuvCookIceCreamBubbleContentFB : public KuvCookIceCreamBubbleContentBase {
 public:
  engine::SpriteRenderer* srContent = nullptr;  // designer-set picture

  void Init(KuvCookIceCreamController& gc, KuvCookIceCreamBubble& bubble) override;
  void Set(const KCFoodBeverageOrderModel& model, float y);
  void Refresh() override;
  void Clear() override;
  const KCFoodBeverageOrderModel* Model() const { return _model; }

 private:
  const KCFoodBeverageOrderModel* _model = nullptr;
  KuvCookIceCreamController* _gc = nullptr;  // whose OrderArt holds the pictures
};

class KuvCookIceCreamBubble : public KuvCookCustomerBubble {
 public:
  static constexpr float kItemHeight = 2;

  engine::Prefab templateIceCream;  // a KuvCookIceCreamBubbleContentIceCream
  engine::Prefab templateFB;        // a KuvCookIceCreamBubbleContentFB
  // Designer-set: the bubble's picture for 1, 2, 3… items (each 2 units taller), growing
  // downwards from a fixed top, its centre backCentreY above the items' middle less 0.5. The
  // patience gauge stands beside the items, stretched along them (its scale per item as laid out).
  engine::SpriteRenderer* srBack = nullptr;
  std::vector<std::shared_ptr<engine::Sprite>> sprBacks;
  float backCentreY = 0.5f;

  void Init(IKuvCookGameController& gc, KuvCookCustomer& customer, float speed) override;
  // Lays the order out, ice creams at the bottom, and shows the bubble with a full gauge. The
  // order must outlive its showing (the customer holds it).
  void SetOrderModel(const KCIceOrderModel& model);
  // Lays the shown order out again after it changed, with the bubble's pop; the gauge runs on.
  void ShowChangedOrder();
  // Every shown item re-reads its served flag.
  void Refresh();
  // Parks every shown item for reuse.
  void Clear();
  const KCIceOrderModel* OrderModel() const { return _orderModel; }
  const std::vector<KuvCookIceCreamBubbleContentBase*>& CurShowing() const { return _curShowing; }

 private:
  template <class T>
  T& Take(std::vector<T*>& parked, const engine::Prefab& templ);
  void LayOut(const KCIceOrderModel& model);
  void FitToItems(int count);
  // The patience gauge's own object (its track and fill), which the layout moves and stretches.
  engine::SceneObject& Gauge();
  void KeepInView();

  KuvCookIceCreamController* _iceGc = nullptr;
  float _initX = 0;
  float _initY = 0;
  engine::Vec3 _gaugeScale{1, 1, 1};
  const KCIceOrderModel* _orderModel = nullptr;
  std::vector<KuvCookIceCreamBubbleContentIceCream*> _iceCreams;
  std::vector<KuvCookIceCreamBubbleContentFB*> _fbs;
  std::vector<KuvCookIceCreamBubbleContentBase*> _curShowing;
};

class KuvCookIceCreamCustomer : public KuvCookCustomer {
 public:
  KuvCookIceCreamBubble* bubble = nullptr;  // designer-set child

  void Init(IKuvCookGameController& gc, const CharacterBuilding::KChBuilderConfig& chConfig,
            const CharacterBuilding::CharacterModel& chModel, Zelmo::RangeData patienceSpeed) override;
  virtual void SetOrder(KCIceOrderModel model);
  // Ticks the item off the order when it takes it; false while being served or without an order.
  bool TryServe(const KCIceCreamOrderModel& iceCream);
  bool TryServe(const KCFoodBeverageOrderModel& item);
  // Its first ice cream still to take becomes the one built (LevelRules::ReorderIceCream), shown
  // at once; false without one.
  bool ReorderIceCream(const KCIceCreamOrderModel& built);
  bool IsOrdering() const override { return _order.has_value(); }
  // True without an order or with all served.
  bool IsAllOrdersServed() const override;
  bool IsWrongIceCreamOrder(const KCIceCreamOrderModel& iceCream) const;
  void ClearOrder() override;
  KuvCookIceCreamCustomer& HideBubble();

  const std::optional<KCIceOrderModel>& Order() const { return _order; }
  // The storage of the last order cleared, for the next one to be written over.
  KCIceOrderModel TakeSpareOrder() { return std::move(_spareOrder); }
  float CurPatienceAmount() const;
  void SetCurPatienceAmount(float amount);
  bool IsImpatient() const;
  void FillMax();
  // Whether its patience makes a fully served customer a like (LevelRules::IsLike).
  bool CanGetLike() const;

 private:
  template <class T>
  bool Serve(const T& item);

  std::optional<KCIceOrderModel> _order;
  KCIceOrderModel _spareOrder;
};

// The customer class the game scene's template carries.
class KTWIceCreamCustomer : public KuvCookIceCreamCustomer {};

}  // namespace Kuv::Cook
