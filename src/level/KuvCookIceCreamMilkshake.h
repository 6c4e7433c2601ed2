#pragma once
// The milkshake station: the glass, the maker that fills a batch when the game starts and after
// each milkshake handed over, and the shelf whose slots a finished batch fills.
#include <vector>

#include "core/ZEvent.h"
#include "engine/Pointer.h"
#include "engine/Prefab.h"
#include "level/KuvCookDrinkMaker.h"

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KuvCookIceCreamMilkshake : public KuvCookDrink {
 public:
  void Init(const KuvCookDrinkModel& model) override;
};

class KuvCookIceCreamMilkshakeMaker : public KuvCookDrinkMaker {
 public:
  engine::SpriteRenderer* srBack = nullptr;   // the machine behind the glass
  engine::SpriteRenderer* srFront = nullptr;  // its nozzle in front

  // Also starts a batch each time the game starts.
  void Init(IKuvCookGameController& gc, const KuvCookDrinkMakerModel& model,
            const KuvCookDrinkModel& drinkModel) override;

 private:
  Zelmo::Generic::ZScopedSubscription _startSubscription;
};

class KuvCookIceCreamMilkshakeArea : public engine::Component,
                                     public engine::IPointerDownHandler,
                                     public engine::IPointerClickHandler {
 public:
  engine::Prefab templateMilkshake;             // a KuvCookIceCreamMilkshake
  std::vector<engine::SceneObject*> positions;  // one per slot

  // One hidden milkshake per slot, at most one per position.
  void Init(KuvCookIceCreamController& gc, const KuvCookDrinkModel& drinkModel, int count);
  // Every slot shows a milkshake.
  void ShowMax();
  const std::vector<KuvCookIceCreamMilkshake*>& Milkshakes() const { return _milkshakes; }

  // The visible milkshake nearest the tap is offered to the controller.
  // The tap sound on the press, when an item is there to take.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  KuvCookIceCreamController* _gc = nullptr;
  std::vector<KuvCookIceCreamMilkshake*> _milkshakes;
  std::vector<KuvCookIceCreamMilkshake*> _visible;  // reused per tap
};

}  // namespace Kuv::Cook
