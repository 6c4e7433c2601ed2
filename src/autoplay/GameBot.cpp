#include "autoplay/GameBot.h"

#include <algorithm>
#include <vector>

#include "core/MathExtensions.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "game/KCICGameHud.h"
#include "game/KuvCookIceBox.h"
#include "game/KuvCookIceCream.h"
#include "game/KuvCookIceCreamController.h"
#include "game/KuvCookIceCreamCupcakeArea.h"
#include "game/KuvCookIceCreamCustomer.h"
#include "game/KuvCookIceCreamMilkshake.h"
#include "game/KuvCookOven.h"

namespace autoplay {
namespace {

using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;
using Kuv::Cook::KuvCookIceCreamController;
using Kuv::Cook::KuvCookIceCreamCustomer;

// The order a customer's bubble shows, while it still waits for something.
const KCIceOrderModel* WaitingOrder(const KuvCookIceCreamCustomer& customer) {
  if (customer.IsMovingOut() || !customer.bubble) return nullptr;
  const KCIceOrderModel* order = customer.bubble->OrderModel();
  return order && !order->IsAllServed() ? order : nullptr;
}

GameTap At(const engine::Component& c, const char* what, bool twice = false) { return {&c.Object(), twice, what}; }

GameTap NextForFoodBeverage(KuvCookIceCreamController& gc, const KCFoodBeverageOrderModel& item) {
  if (item.Id == Kuv::Cook::KCIceCreamConstants::MilkshakeId) {
    if (!gc.milkshakeArea) return {};
    for (auto* shake : gc.milkshakeArea->Milkshakes())
      if (shake->Object().ActiveSelf()) return At(*shake, "milkshake");
    return {};
  }
  if (!gc.cupcakeArea) return {};
  for (auto* product : gc.cupcakeArea->Products())
    if (product->IsShowing()) return At(*product, "cupcake");
  if (gc.oven && gc.oven->IsOpen().Value()) return At(*gc.oven, "oven");
  return {};
}

GameTap NextForIceCream(KuvCookIceCreamController& gc, const KCIceCreamOrderModel& built,
                        const KCIceCreamOrderModel& wanted) {
  if (built.CreamIds.size() < wanted.CreamIds.size()) {
    const std::string& flavour = wanted.CreamIds[built.CreamIds.size()];
    for (auto* box : gc.iceBoxes)
      if (Zelmo::StringExt::CompareStandard(box->id, flavour)) return At(*box, "flavour");
    return {};
  }
  if (wanted.ToppingId && !built.ToppingId) {
    for (auto* box : gc.toppingBoxes)
      if (Zelmo::StringExt::CompareStandard(box->id, *wanted.ToppingId)) return At(*box, "topping");
    return {};
  }
  return At(*gc.iceCream, "serve");
}

}  // namespace

bool CanBecome(const KCIceCreamOrderModel& built, const KCIceCreamOrderModel& wanted) {
  return built.CanBecome(wanted);
}

GameTap NextGameTap(KuvCookIceCreamController& gc, const GameBotRules& rules) {
  if (!gc.IsGameStarted().Value() || gc.IsGameCompleteOrOver() || !gc.iceCream) return {};
  // The most impatient customer first: that is whom a candy or the next ice cream saves.
  std::vector<KuvCookIceCreamCustomer*> waiting;
  for (KuvCookIceCreamCustomer* customer : gc.CurActiveCustomers())
    if (WaitingOrder(*customer)) waiting.push_back(customer);
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](auto* a, auto* b) { return a->CurPatienceAmount() < b->CurPatienceAmount(); });

  Kuv::Cook::KCICGameCandyJar* jar = gc.candyJar;
  const bool jarUsable = jar && jar->Object().IsActiveInHierarchy() && jar->Count() > 0 && !waiting.empty() &&
                         !waiting.front()->IsBeingServed;
  // Input off: the candy lesson, which only the jar ends; the stations would refuse every tap.
  if (!gc.IsInteractable) return jarUsable ? At(*jar, "candy") : GameTap{};
  if (rules.candies && jarUsable && waiting.front()->CurPatienceAmount() < kLowPatience) return At(*jar, "candy");

  if (rules.foodAndDrinks)
    for (KuvCookIceCreamCustomer* customer : waiting)
      for (const auto& item : WaitingOrder(*customer)->FoodBeverages)
        if (!item.IsServed)
          if (GameTap tap = NextForFoodBeverage(gc, item)) return tap;

  // The ice creams still wanted by customers who can take one now.
  std::vector<const KCIceCreamOrderModel*> wanted;
  for (KuvCookIceCreamCustomer* customer : waiting) {
    if (customer->IsBeingServed) continue;
    for (const auto& iceCream : WaitingOrder(*customer)->IceCreams)
      if (!iceCream.IsServed) wanted.push_back(&iceCream);
  }
  if (!gc.iceCream->HasCone()) return wanted.empty() || !gc.iceCone ? GameTap{} : At(*gc.iceCone, "cone");
  const KCIceCreamOrderModel& built = gc.iceCream->OrderModel();
  for (const KCIceCreamOrderModel* order : wanted)
    if (order->Eq(built)) return At(*gc.iceCream, "serve");
  for (const KCIceCreamOrderModel* order : wanted)
    if (CanBecome(built, *order)) return NextForIceCream(gc, built, *order);
  // Nobody can take this one. Where throwing away loses the level it waits for a customer who
  // orders it; nobody waiting at all may mean the next one will.
  if (wanted.empty() || !gc.CanTrash()) return {};
  return At(*gc.iceCream, "trash", true);
}

GameTap WrongTap(KuvCookIceCreamController& gc, const engine::SceneObject* planned) {
  std::vector<const engine::SceneObject*> targets;
  auto add = [&](const engine::Component* c) {
    if (c && &c->Object() != planned && c->Object().IsActiveInHierarchy()) targets.push_back(&c->Object());
  };
  add(gc.iceCone);
  for (auto* box : gc.iceBoxes) add(box);
  for (auto* box : gc.toppingBoxes) add(box);
  if (gc.milkshakeArea)
    for (auto* shake : gc.milkshakeArea->Milkshakes()) add(shake);
  if (gc.cupcakeArea)
    for (auto* product : gc.cupcakeArea->Products()) add(product);
  if (gc.HasCupcake()) add(gc.oven);
  if (targets.empty()) return {};
  const int pick = Zelmo::MathExtensions::GetRandom().Next(0, static_cast<int>(targets.size()));
  return {targets[static_cast<std::size_t>(pick)], false, "mistake"};
}

engine::Vec2 ScreenPointOf(const engine::SceneObject& object) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>()) return rect->ScreenPosition();
  const engine::Camera* camera = engine::Camera::Main(object.GetWorld());
  return camera ? camera->WorldToScreenPoint(object.Position()).XY() : engine::Vec2{};
}

}  // namespace autoplay
