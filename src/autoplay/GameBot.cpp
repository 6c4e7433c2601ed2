/*
 * Picks the next tap in a running level by reading the controller's state anew on each call, with
 * nothing remembered between calls. NextGameTap lists the customers still waiting, least patient
 * first, and goes down a fixed ladder: candy, food and drinks, then the ice cream in hand, which
 * is started, served, extended or thrown away. An empty GameTap from a helper means that nothing
 * can be tapped for that step. WrongTap and ScreenPointOf stand apart from this choice: one draws
 * a random other target, the other turns a target into a screen position.
 */
#include "autoplay/GameBot.h"

#include <algorithm>
#include <vector>

#include "core/MathExtensions.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceBox.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamController.h"
#include "level/KuvCookIceCreamCupcakeArea.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamMilkshake.h"
#include "level/KuvCookOven.h"

namespace autoplay {
namespace {

using Kuv::Cook::KCFoodBeverageOrderModel;
using Kuv::Cook::KCIceCreamOrderModel;
using Kuv::Cook::KCIceOrderModel;
using Kuv::Cook::KuvCookIceCreamController;
using Kuv::Cook::KuvCookIceCreamCustomer;

// The order a customer's bubble shows, while it still waits for something.
const KCIceOrderModel* WaitingOrder(const KuvCookIceCreamCustomer& customer) {
  // Null covers leaving customers, missing bubbles and fully served orders alike, so callers need
  // a single check.
  if (customer.IsMovingOut() || !customer.bubble) return nullptr;
  const KCIceOrderModel* order = customer.bubble->OrderModel();
  return order && !order->IsAllServed() ? order : nullptr;
}

GameTap At(const engine::Component& c, const char* what, bool twice = false) { return {&c.Object(), twice, what}; }

GameTap NextForFoodBeverage(KuvCookIceCreamController& gc, const KCFoodBeverageOrderModel& item) {
  // Any id other than the milkshake's is handled as a cupcake: a product already showing is taken
  // first, and the oven is tapped only when none shows and it is open.
  if (item.Id == Kuv::Cook::KCIceCreamConstants::MilkshakeId) {
    if (!gc.stations.milkshakeArea) return {};
    for (auto* shake : gc.stations.milkshakeArea->Milkshakes())
      if (shake->Object().ActiveSelf()) return At(*shake, "milkshake");
    return {};
  }
  if (!gc.stations.cupcakeArea) return {};
  for (auto* product : gc.stations.cupcakeArea->Products())
    if (product->IsShowing()) return At(*product, "cupcake");
  if (gc.stations.oven && gc.stations.oven->IsOpen().Value()) return At(*gc.stations.oven, "oven");
  return {};
}

// Expects that CanBecome(built, wanted) holds, because only the number of scoops is compared here,
// not their flavours. Scoops come before the topping. With one scoop built and three wanted, index
// 1 of the wanted list names the flavour to add next.
GameTap NextForIceCream(KuvCookIceCreamController& gc, const KCIceCreamOrderModel& built,
                        const KCIceCreamOrderModel& wanted) {
  if (built.CreamIds.size() < wanted.CreamIds.size()) {
    const std::string& flavour = wanted.CreamIds[built.CreamIds.size()];
    for (auto* box : gc.stations.iceBoxes)
      if (Zelmo::StringExt::CompareStandard(box->id, flavour)) return At(*box, "flavour");
    return {};
  }
  if (wanted.ToppingId && !built.ToppingId) {
    for (auto* box : gc.stations.toppingBoxes)
      if (Zelmo::StringExt::CompareStandard(box->id, *wanted.ToppingId)) return At(*box, "topping");
    return {};
  }
  return At(*gc.stations.iceCream, "serve");
}

}  // namespace

bool CanBecome(const KCIceCreamOrderModel& built, const KCIceCreamOrderModel& wanted) {
  return built.CanBecome(wanted);
}

GameTap NextGameTap(KuvCookIceCreamController& gc, const GameBotRules& rules) {
  if (!gc.IsGameStarted().Value() || gc.IsGameCompleteOrOver() || !gc.stations.iceCream) return {};
  // The most impatient customer first: that is whom a candy or the next ice cream saves.
  std::vector<KuvCookIceCreamCustomer*> waiting;
  // Only customers with a non-null WaitingOrder get into the list, which is why the loops below
  // dereference it without a check.
  for (KuvCookIceCreamCustomer* customer : gc.CurActiveCustomers())
    if (WaitingOrder(*customer)) waiting.push_back(customer);
  // The stable sort keeps the controller's order among customers of equal patience.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](auto* a, auto* b) { return a->CurPatienceAmount() < b->CurPatienceAmount(); });

  Kuv::Cook::KCICGameCandyJar* jar = gc.stations.candyJar;
  // Only the front customer is looked at: while that one is being served the jar counts as
  // unusable, even if the next in line is short of patience too.
  const bool jarUsable = jar && jar->Object().IsActiveInHierarchy() && jar->Count() > 0 && !waiting.empty() &&
                         !waiting.front()->IsBeingServed;
  // Input off: the candy lesson, which only the jar ends; the stations would refuse every tap.
  if (!gc.IsInteractable) return jarUsable ? At(*jar, "candy") : GameTap{};
  if (rules.candies && jarUsable && waiting.front()->CurPatienceAmount() < kLowPatience) return At(*jar, "candy");

  // An item with no tap available yields an empty GameTap, so the search moves on to the next item
  // or customer instead of stopping.
  if (rules.foodAndDrinks)
    for (KuvCookIceCreamCustomer* customer : waiting)
      for (const auto& item : WaitingOrder(*customer)->FoodBeverages)
        if (!item.IsServed)
          if (GameTap tap = NextForFoodBeverage(gc, item)) return tap;

  // The ice creams still wanted by customers who can take one now.
  std::vector<const KCIceCreamOrderModel*> wanted;
  // Walking the sorted list keeps the ice creams in order of patience too. The pointers refer into
  // the customers' own orders and are used only within this call.
  for (KuvCookIceCreamCustomer* customer : waiting) {
    if (customer->IsBeingServed) continue;
    for (const auto& iceCream : WaitingOrder(*customer)->IceCreams)
      if (!iceCream.IsServed) wanted.push_back(&iceCream);
  }
  if (!gc.stations.iceCream->HasCone())
    return wanted.empty() || !gc.stations.iceCone ? GameTap{} : At(*gc.stations.iceCone, "cone");
  const KCIceCreamOrderModel& built = gc.stations.iceCream->OrderModel();
  // Exact matches are sought through the whole list before any extension. If the first customer
  // wants scoops a and b, the second only a, and a is built, it is served to the second at once.
  for (const KCIceCreamOrderModel* order : wanted)
    if (order->Eq(built)) return At(*gc.stations.iceCream, "serve");
  // The least patient customer whose order can still be reached decides. The result is returned
  // even when empty, so a missing box means no tap rather than a scoop for someone else.
  for (const KCIceCreamOrderModel* order : wanted)
    if (CanBecome(built, *order)) return NextForIceCream(gc, built, *order);
  // Nobody can take this one. Where throwing away loses the level it waits for a customer who
  // orders it; nobody waiting at all may mean the next one will.
  if (wanted.empty() || !gc.CanTrash()) return {};
  return At(*gc.stations.iceCream, "trash", true);
}

// A null planned target excludes nothing. Inactive objects are left out, and the oven counts only
// in a level that has cupcakes.
GameTap WrongTap(KuvCookIceCreamController& gc, const engine::SceneObject* planned) {
  std::vector<const engine::SceneObject*> targets;
  auto add = [&](const engine::Component* c) {
    if (c && &c->Object() != planned && c->Object().IsActiveInHierarchy()) targets.push_back(&c->Object());
  };
  add(gc.stations.iceCone);
  for (auto* box : gc.stations.iceBoxes) add(box);
  for (auto* box : gc.stations.toppingBoxes) add(box);
  if (gc.stations.milkshakeArea)
    for (auto* shake : gc.stations.milkshakeArea->Milkshakes()) add(shake);
  if (gc.stations.cupcakeArea)
    for (auto* product : gc.stations.cupcakeArea->Products()) add(product);
  if (gc.HasCupcake()) add(gc.stations.oven);
  // An empty list must return here, as the draw below needs at least one index to choose from.
  if (targets.empty()) return {};
  const int pick = Zelmo::MathExtensions::GetRandom().Next(0, static_cast<int>(targets.size()));
  return {targets[static_cast<std::size_t>(pick)], false, "mistake"};
}

engine::Vec2 ScreenPointOf(const engine::SceneObject& object) {
  if (const auto* rect = object.GetComponent<engine::RectTransform>()) return rect->ScreenPosition();
  const engine::Camera* camera = engine::Camera::Main(object.GetWorld());
  // Without a main camera the result is a default Vec2, which the caller cannot tell from a real
  // position.
  return camera ? camera->WorldToScreenPoint(object.Position()).XY() : engine::Vec2{};
}

}  // namespace autoplay
