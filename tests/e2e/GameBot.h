#pragma once
// A player for the game scene that reads what to make from the customers' order bubbles and taps
// the stations for it, one tap at a time, through whatever tap function it is given (the
// engine's input queue or device events). Frame-driven: Step() once before each frame.
#include <functional>

#include "app/KCICGameController.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "game/KuvCookIceBox.h"
#include "game/KuvCookIceCream.h"
#include "game/KuvCookIceCreamCupcakeArea.h"
#include "game/KuvCookIceCreamCustomer.h"
#include "game/KuvCookIceCreamMilkshake.h"
#include "game/KuvCookOven.h"

namespace testing_support {

class GameBot {
 public:
  using TapFn = std::function<void(engine::Vec2 screen)>;
  // Seconds between two taps: long enough that two taps on the ice cream never make a double tap.
  static constexpr double kTapGap = 0.35;

  GameBot(engine::World& world, TapFn tap) : _world(&world), _tap(std::move(tap)) {}

  bool wantFoodAndDrinks = true;  // false: ice creams only

  // Decides the next tap, if it is time for one.
  void Step() {
    auto* gc = _world->FindComponent<Kuv::Cook::IceCream::KCICGameController>(true);
    if (!gc || gc->IsGameCompleteOrOver() || !gc->IsGameStarted().Value()) return;
    double now = _world->GetTime().unscaledTime;
    if (now - _lastTap < kTapGap) return;
    if (const engine::SceneObject* target = NextTarget(*gc)) {
      _tap(engine::Camera::Main(*_world)->WorldToScreenPoint(target->Position()).XY());
      _lastTap = now;
      ++taps;
    }
  }

  int taps = 0;

 private:
  using Customer = Kuv::Cook::KuvCookIceCreamCustomer;

  const engine::SceneObject* NextTarget(Kuv::Cook::IceCream::KCICGameController& gc) {
    for (Customer* customer : gc.CurActiveCustomers()) {
      if (customer->IsBeingServed || !customer->Order()) continue;
      for (const auto& iceCream : customer->Order()->IceCreams)
        if (!iceCream.IsServed) return NextForIceCream(gc, iceCream);
      if (!wantFoodAndDrinks) continue;
      for (const auto& item : customer->Order()->FoodBeverages)
        if (!item.IsServed)
          if (const engine::SceneObject* target = NextForFoodBeverage(gc, item)) return target;
    }
    return nullptr;
  }

  const engine::SceneObject* NextForIceCream(Kuv::Cook::IceCream::KCICGameController& gc,
                                             const Kuv::Cook::KCIceCreamOrderModel& wanted) {
    Kuv::Cook::KuvCookIceCream& built = *gc.iceCream;
    if (!built.HasCone()) return &gc.iceCone->Object();
    Kuv::Cook::KCIceCreamOrderModel now = built.OrderModel();
    if (now.CreamIds.size() < wanted.CreamIds.size()) return BoxFor(gc, wanted.CreamIds[now.CreamIds.size()]);
    if (wanted.ToppingId && !now.ToppingId)
      for (auto* box : gc.toppingBoxes)
        if (box->id == *wanted.ToppingId) return &box->Object();
    return &built.Object();
  }

  const engine::SceneObject* NextForFoodBeverage(Kuv::Cook::IceCream::KCICGameController& gc,
                                                 const Kuv::Cook::KCFoodBeverageOrderModel& item) {
    if (item.Id == "milkshake") {
      for (auto* shake : gc.milkshakeArea->Milkshakes())
        if (shake->Object().ActiveSelf()) return &shake->Object();
      return nullptr;
    }
    for (auto* product : gc.cupcakeArea->Products())
      if (product->IsShowing()) return &product->Object();
    if (gc.oven->IsOpen().Value()) return &gc.oven->Object();
    return nullptr;
  }

  static const engine::SceneObject* BoxFor(Kuv::Cook::IceCream::KCICGameController& gc, const std::string& id) {
    for (auto* box : gc.iceBoxes)
      if (box->id == id) return &box->Object();
    return nullptr;
  }

  engine::World* _world;
  TapFn _tap;
  double _lastTap = -1;
};

}  // namespace testing_support
