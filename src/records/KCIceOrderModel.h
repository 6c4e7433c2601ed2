#pragma once
// What a customer asks for, and when a handed-over item serves it. The ice-cream record also
// describes the ice cream being built, so the two can be compared. Ids compare trimmed and
// lower-cased (none equals only none, not even an empty id), except the scoops in Eq, which
// compare exactly.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/StringExt.h"
#include "records/KCIceCreamConstants.h"

namespace Kuv::Cook {

// Either kind of order item, for the hand-over animation and the bubble.
class IOrderModel {
 public:
  virtual ~IOrderModel() = default;
};

namespace order_detail {
inline bool SameId(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  if (!a || !b) return !a && !b;
  return Zelmo::StringExt::CompareStandard(*a, *b);
}
}  // namespace order_detail

class KCIceCreamOrderModel : public IOrderModel {
 public:
  std::optional<std::string> ConeId;     // "cone" when ordered; none until a cone is placed
  std::vector<std::string> CreamIds;     // scoop flavours, bottom first
  std::optional<std::string> ToppingId;  // none: no topping
  bool IsServed = false;

  // Cone, topping (an empty entry when none) and every scoop: the ids the price rule sums.
  std::vector<std::string> IngredIds() const {
    std::vector<std::string> ids;
    ForEachIngredId([&ids](std::string_view id) { ids.emplace_back(id); });
    return ids;
  }
  // The same ids, one call each, without a list (pricing a serve allocates nothing).
  template <class F>
  void ForEachIngredId(F&& f) const {
    f(ConeId ? std::string_view(*ConeId) : std::string_view());
    f(ToppingId ? std::string_view(*ToppingId) : std::string_view());
    for (const std::string& id : CreamIds) f(std::string_view(id));
  }
  // Same cone and topping by id comparison, and exactly the same scoops in the same order.
  bool Eq(const KCIceCreamOrderModel& other) const {
    return order_detail::SameId(ConeId, other.ConeId) && order_detail::SameId(ToppingId, other.ToppingId) &&
           CreamIds == other.CreamIds;
  }
  // Whether this ordered ice cream, not yet served, Eq's order: what TryServe ticks off.
  bool Takes(const KCIceCreamOrderModel& order) const { return !IsServed && Eq(order); }
  // Marks this ordered ice cream served when it Takes order.
  bool TryServe(const KCIceCreamOrderModel& order) {
    if (!Takes(order)) return false;
    IsServed = true;
    return true;
  }
  // Whether the ice cream being built can no longer become this ordered one: a different
  // topping, a different scoop at any position, or one scoop too many. Without a cone or a
  // scoop there is nothing to judge yet.
  bool IsWrongOrder(const KCIceCreamOrderModel& curIceCream) const {
    if (!curIceCream.ConeId || curIceCream.CreamIds.empty()) return false;
    // Judged only when both have one; Eq still refuses an extra topping at hand-over.
    if (curIceCream.ToppingId && ToppingId && !order_detail::SameId(curIceCream.ToppingId, ToppingId)) return true;
    for (std::size_t i = 0; i < curIceCream.CreamIds.size(); ++i) {
      std::optional<std::string> ordered;
      if (i < CreamIds.size()) ordered = CreamIds[i];
      if (!order_detail::SameId(curIceCream.CreamIds[i], ordered)) return true;
    }
    return false;
  }
  // Whether this ice cream (being built) can still become the wanted one by adding scoops or a
  // topping: its scoops are the first of the wanted ones, and its topping, if any, is the wanted.
  bool CanBecome(const KCIceCreamOrderModel& wanted) const {
    if (CreamIds.size() > wanted.CreamIds.size()) return false;
    if (!std::equal(CreamIds.begin(), CreamIds.end(), wanted.CreamIds.begin())) return false;
    return !ToppingId || order_detail::SameId(ToppingId, wanted.ToppingId);
  }
};

// A milkshake or a cupcake.
class KCFoodBeverageOrderModel : public IOrderModel {
 public:
  bool IsServed = false;
  std::string Id;
  int Level = 1;  // the ingredient level when ordered; picks the picture only

  static KCFoodBeverageOrderModel CreateMilkshake(int lvl) { return Create(KCIceCreamConstants::MilkshakeId, lvl); }
  static KCFoodBeverageOrderModel CreateCupcake(int lvl) { return Create(KCIceCreamConstants::CupcakeId, lvl); }

  // Whether this item, not yet served, has the other's id; levels are not compared.
  bool Takes(const KCFoodBeverageOrderModel& other) const {
    return !IsServed && Zelmo::StringExt::CompareStandard(Id, other.Id);
  }
  // Marks this item served when it Takes the other.
  bool TryServe(const KCFoodBeverageOrderModel& other) {
    if (!Takes(other)) return false;
    IsServed = true;
    return true;
  }

 private:
  static KCFoodBeverageOrderModel Create(std::string_view id, int lvl) {
    KCFoodBeverageOrderModel item;
    item.Id = std::string(id);
    item.Level = lvl;
    return item;
  }
};

// One customer's whole order.
class KCIceOrderModel {
 public:
  std::vector<KCIceCreamOrderModel> IceCreams;
  std::vector<KCFoodBeverageOrderModel> FoodBeverages;

  int TotalOrders() const { return static_cast<int>(IceCreams.size() + FoodBeverages.size()); }
  bool HasIceCream() const { return !IceCreams.empty(); }
  bool HasFoodBeverage() const { return !FoodBeverages.empty(); }
  bool IsAllServed() const {
    auto served = [](const auto& item) { return item.IsServed; };
    return std::all_of(IceCreams.begin(), IceCreams.end(), served) &&
           std::all_of(FoodBeverages.begin(), FoodBeverages.end(), served);
  }

  // Whether an unserved item matches: what TryServe would tick off.
  bool Wants(const KCIceCreamOrderModel& iceCream) const { return AnyTakes(IceCreams, iceCream); }
  bool Wants(const KCFoodBeverageOrderModel& item) const { return AnyTakes(FoodBeverages, item); }
  // The first unserved matching item, in list order, is marked served; false when there is none.
  bool TryServe(const KCIceCreamOrderModel& iceCream) {
    return std::any_of(IceCreams.begin(), IceCreams.end(), [&](auto& ordered) { return ordered.TryServe(iceCream); });
  }
  bool TryServe(const KCFoodBeverageOrderModel& item) {
    return std::any_of(FoodBeverages.begin(), FoodBeverages.end(),
                       [&](auto& ordered) { return ordered.TryServe(item); });
  }
  // True when any ordered ice cream judges the one being built wrong; false without ice creams.
  bool IsWrongIceCream(const KCIceCreamOrderModel& curIceCream) const {
    return std::any_of(IceCreams.begin(), IceCreams.end(),
                       [&](const auto& ordered) { return ordered.IsWrongOrder(curIceCream); });
  }

 private:
  template <class Items, class Item>
  static bool AnyTakes(const Items& items, const Item& item) {
    return std::any_of(items.begin(), items.end(), [&](const auto& ordered) { return ordered.Takes(item); });
  }
};

}  // namespace Kuv::Cook
