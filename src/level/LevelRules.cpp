/*
 * Decides everything about a level that needs no scene: orders are drawn from the random source
 * passed in, matched to customers by index into the caller's span, and priced. Only Score and
 * Outcome keep state between calls. A hand-over runs from FindTaker through Outcome::TakeOff to
 * Land, JudgeLanding and, for a full order, CountServed and CheckComplete. Land must come before
 * the end checks, because a flight still counted in the air holds back the loss by time.
 */
#include "level/LevelRules.h"

#include <algorithm>

#include "records/KCIceCreamConstants.h"

namespace Kuv::Cook::LevelRules {

namespace {

// The upper bound of Next is exclusive, as the ranges below also assume, so this draws 0 (heads)
// or 1 (tails).
bool FlipCoin(Zelmo::IRandomGenerator& random) { return random.Next(0, 2) == 0; }

// count distinct flavours (1 to maxCream, both included), each drawn among those not yet picked.
void PickFlavours(const OrderChoices& choices, Zelmo::IRandomGenerator& random, std::vector<std::string>& picked) {
  // Ids left from an earlier order would count as picked and shrink the range drawn from.
  picked.clear();
  int count = choices.maxCream < 2 ? 1 : random.Next(1, choices.maxCream + 1);
  auto isPicked = [&picked](const std::string& id) {
    return std::find(picked.begin(), picked.end(), id) != picked.end();
  };
  // Running out of flavours ends the loop early, so a count of 3 with two unlocked gives two
  // scoops and Next never gets an empty range. The range is right only while flavourIds holds no
  // duplicates.
  for (; count > 0 && picked.size() < choices.flavourIds.size(); --count) {
    int index = random.Next(0, static_cast<int>(choices.flavourIds.size() - picked.size()));
    for (const std::string& id : choices.flavourIds) {
      // index counts unpicked flavours only: with A, B, C, B picked and index 1, A lowers it to 0,
      // B is passed over without touching it, and C is taken. Swapping the two tests would let
      // picked flavours use up the index.
      if (isPicked(id) || index-- > 0) continue;
      picked.push_back(id);
      break;
    }
  }
}

// One open bowl, then a flip: its topping on heads, none on tails.
void PickTopping(const OrderChoices& choices, Zelmo::IRandomGenerator& random, std::optional<std::string>& topping) {
  topping.reset();
  if (choices.toppingIds.empty()) return;
  // The bowl is drawn even when the flip then discards it, so both outcomes use two draws and
  // later ones stay in step.
  const std::string& bowl =
      choices.toppingIds[static_cast<std::size_t>(random.Next(0, static_cast<int>(choices.toppingIds.size())))];
  if (FlipCoin(random)) topping = bowl;
}

template <class Item>
std::optional<std::size_t> FindTakerOf(std::span<const PresentCustomer> present, const Item& item) {
  // A customer with an item in flight is passed over even if it wants this one too, and the search
  // goes on to the next.
  for (std::size_t i = 0; i < present.size(); ++i)
    if (present[i].order && !present[i].isBeingServed && present[i].order->Wants(item)) return i;
  return std::nullopt;
}

// The order's first ice cream not yet served, or its end.
template <class Order>
auto FirstIceCreamToTake(Order& order) {
  // Order may be const or not, so FindReorderer can look and ReorderIceCream can write through the
  // same search.
  return std::find_if(order.IceCreams.begin(), order.IceCreams.end(), [](const auto& ice) { return !ice.IsServed; });
}

}  // namespace

// --- orders ---------------------------------------------------------------------------------------

void GenerateOrder(const OrderChoices& choices, const KCIceCreamOrderModel* stuck, Zelmo::IRandomGenerator& random,
                   KCIceOrderModel& order) {
  // An element already there keeps its old contents through resize, which is why its fields are
  // all set again below.
  order.IceCreams.resize(1);
  order.FoodBeverages.clear();
  KCIceCreamOrderModel& iceCream = order.IceCreams.front();
  iceCream.IsServed = false;
  iceCream.ConeId = std::string(KCIceCreamConstants::ConeId);
  if (stuck) {
    iceCream.CreamIds = stuck->CreamIds;
    iceCream.ToppingId = stuck->ToppingId;
  } else {
    PickFlavours(choices, random, iceCream.CreamIds);
    PickTopping(choices, random, iceCream.ToppingId);
  }
  // Nested flips: a milkshake one order in two, a cupcake one in four, never both.
  if (FlipCoin(random)) {
    // Heads without a milkshake level adds nothing and does not fall through to the cupcake, whose
    // odds thus stay at one in four.
    if (choices.milkshakeLevel)
      order.FoodBeverages.push_back(KCFoodBeverageOrderModel::CreateMilkshake(*choices.milkshakeLevel));
  } else if (choices.cupcakeLevel && FlipCoin(random)) {
    order.FoodBeverages.push_back(KCFoodBeverageOrderModel::CreateCupcake(*choices.cupcakeLevel));
  }
}

// --- hand-overs -----------------------------------------------------------------------------------

std::optional<std::size_t> FindTaker(std::span<const PresentCustomer> present, const KCIceCreamOrderModel& iceCream) {
  return FindTakerOf(present, iceCream);
}

std::optional<std::size_t> FindTaker(std::span<const PresentCustomer> present, const KCFoodBeverageOrderModel& item) {
  return FindTakerOf(present, item);
}

bool IsStuckIceCream(const KCIceCreamOrderModel& built, std::span<const PresentCustomer> present) {
  // Without a cone or a scoop the ice cream is not whole yet, so it is never reported as stuck.
  if (!built.ConeId || built.CreamIds.empty()) return false;
  for (const PresentCustomer& customer : present) {
    // Customers being served are not skipped here: their orders may still take this ice cream
    // after the item in flight lands.
    if (!customer.order) continue;
    for (const KCIceCreamOrderModel& wanted : customer.order->IceCreams)
      if (!wanted.IsServed && built.CanBecome(wanted)) return false;
  }
  return true;
}

std::optional<std::size_t> FindReorderer(const KCIceCreamOrderModel& built, std::span<const PresentCustomer> present,
                                         bool arrivalComing) {
  // An arrival can be given the stuck ice cream through GenerateOrder, so nobody present has to
  // change an order.
  if (arrivalComing || !IsStuckIceCream(built, present)) return std::nullopt;
  for (std::size_t i = 0; i < present.size(); ++i)
    if (const KCIceOrderModel* order = present[i].order;
        order && !present[i].isBeingServed && FirstIceCreamToTake(*order) != order->IceCreams.end())
      return i;
  return std::nullopt;
}

bool ReorderIceCream(const KCIceCreamOrderModel& built, KCIceOrderModel& order) {
  auto toTake = FirstIceCreamToTake(order);
  if (toTake == order.IceCreams.end()) return false;
  // Only scoops and topping change; the cone, the served flag and the order's other items stay.
  toTake->CreamIds = built.CreamIds;
  toTake->ToppingId = built.ToppingId;
  return true;
}

Landing JudgeLanding(bool orderComplete, bool patienceRanOut) {
  if (orderComplete) return Landing::Served;
  return patienceRanOut ? Landing::SentAway : Landing::Waits;
}

bool IsLike(float patience) { return patience > kLikePatience; }

// --- coins ----------------------------------------------------------------------------------------

int IceCreamPay(const KCIceCreamGameModel& config, const KCIceCreamProgressModel& progress,
                const KCIceCreamOrderModel& iceCream) {
  int pay = 0;  // summed over the ids in place: a serve lists nothing
  iceCream.ForEachIngredId([&](std::string_view id) { pay += config.GetIngredCostIn(id, progress); });
  return pay;
}

int ItemPay(const KCIceCreamGameModel& config, const KCIceCreamProgressModel& progress,
            const KCFoodBeverageOrderModel& item) {
  // Progress is looked up under the id IngredLevelId gives, while the cost is asked for under the
  // item's own id.
  const KCIceCreamItemProgressModel* entry = progress.FindIngredProgress(config.IngredLevelId(item.Id));
  return config.GetIngredCost(item.Id, entry ? *entry : KCIceCreamItemProgressModel(item.Id));
}

// --- objective and stars --------------------------------------------------------------------------

bool Score::CountServed(bool like) {
  // Counted before the objective is looked at, so an unhappy serve costs stars on a Coins level or
  // a full counter too.
  if (!like) ++_unhappyServes;
  const bool counts = _serveType == ServeType::Customers || (_serveType == ServeType::Likes && like);
  // IsFull needs at least one step, so a target of 0 still takes one serve before it is full.
  if (!counts || IsFull()) return false;
  ++_steps;
  return true;
}

bool Score::IsObjectiveReached(int earnedCoins) const {
  return _serveType == ServeType::Coins ? earnedCoins >= _target : IsFull();
}

int Score::Stars() const {
  const int misses = _lostCustomers + _unhappyServes;
  if (misses == 0) return 3;
  // One lost and one unhappy customer make 2 misses and two stars; a third miss leaves one.
  return misses <= 2 ? 2 : 1;
}

// --- the end --------------------------------------------------------------------------------------

bool Outcome::Land() {
  // Lowered even after the level is over, so each TakeOff needs exactly one Land; an extra one
  // would take the count below 0 and CheckTimeOut would no longer see 0.
  --_flightsInAir;
  return !_isOver;
}

LevelChange Outcome::RunOutOfTime() {
  // The flag stays set, so with two items in flight this returns None and a check after the second
  // landing gives the loss.
  _isTimeOut = true;
  return CheckTimeOut();
}

LevelChange Outcome::CheckTimeOut() {
  return _isTimeOut && _flightsInAir == 0 ? Lose(ViolationType::TimeOut) : LevelChange::None;
}

LevelChange Outcome::CheckComplete(bool objectiveReached) {
  if (_isComplete) return LevelChange::None;
  if (!objectiveReached) return CheckTimeOut();
  // Set before the clock is consulted, so a last item that reaches the objective after 0:00
  // completes the level.
  _isComplete = true;
  return LevelChange::Completed;
}

LevelChange Outcome::Lose(ViolationType violation) {
  if (_isComplete) return LevelChange::None;
  // Stored before the check for an ended level, so a second violation replaces the reason but Lost
  // is returned only once.
  _violation = violation;
  if (_isOver) return LevelChange::None;
  _isWin = false;
  _isOver = true;
  return LevelChange::Lost;
}

LevelChange Outcome::Win() {
  if (_isOver) return LevelChange::None;
  _isWin = true;
  _isOver = true;
  return LevelChange::Won;
}

}  // namespace Kuv::Cook::LevelRules
