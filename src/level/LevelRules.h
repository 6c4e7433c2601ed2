#pragma once
// The rules of one ice-cream level as plain functions and values, apart from the scene: what an
// arriving customer orders, which present customer takes a handed-over item and what its landing
// makes of that customer, what an item pays, what counts towards the objective, the stars, and
// when the level is complete, won or lost. The controller keeps the scene's wiring and asks these.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/MathExtensions.h"
#include "level/KuvCookIceCreamEnding.h"
#include "records/KCIceCreamGameModel.h"
#include "records/KCIceCreamLevelModel.h"
#include "records/KCIceOrderModel.h"

namespace Kuv::Cook::LevelRules {

// --- orders ---------------------------------------------------------------------------------------

// What a level's orders are made of, as the player has it; set up once with the stations.
struct OrderChoices {
  std::vector<std::string> flavourIds;  // the unlocked flavours, in the configuration's order
  std::vector<std::string> toppingIds;  // the open bowls' toppings, in the stations' order
  int maxCream = 0;                     // the level's most scoops in one ice cream
  std::optional<int> milkshakeLevel;    // the player's milkshake level, on a level with milkshakes
  std::optional<int> cupcakeLevel;      // the player's cupcake level, on a level with cupcakes
};

// Fills order (whatever it held before) with an arriving customer's order. One ice cream in the
// cone: 1 to maxCream distinct flavours (1 when maxCream < 2) and, one time in two, the topping of
// one open bowl; or, when stuck is given, just the scoops and topping of that ice cream. Then a
// milkshake one order in two, else a cupcake one in two of the rest, never both. Draws from random
// in that order: the count, each flavour, the bowl and its flip, the drink flip, the cupcake flip.
void GenerateOrder(const OrderChoices& choices, const KCIceCreamOrderModel* stuck, Zelmo::IRandomGenerator& random,
                   KCIceOrderModel& order);

// --- hand-overs -----------------------------------------------------------------------------------

// A present customer as a hand-over sees it.
struct PresentCustomer {
  const KCIceOrderModel* order = nullptr;  // none while it orders nothing
  bool isBeingServed = false;              // an item is on its way to it
};

// The customer that takes an item handed over: the first present one, in call-up order, whose
// order still wants it and to whom no item is on its way. Its index, or none.
std::optional<std::size_t> FindTaker(std::span<const PresentCustomer> present, const KCIceCreamOrderModel& iceCream);
std::optional<std::size_t> FindTaker(std::span<const PresentCustomer> present, const KCFoodBeverageOrderModel& item);

// The ice cream being built is whole (a cone and a scoop) and no present customer's order can
// take it any more, however it is finished. Where throwing it away loses the level, that would
// leave the child stuck: the next customer orders just that one.
bool IsStuckIceCream(const KCIceCreamOrderModel& built, std::span<const PresentCustomer> present);

// When no arrival is coming to order a stuck ice cream (every place held, nobody walking in), a
// waiting customer changes its order to it instead, so the child never waits for a patience to
// run out: the one who has waited longest (the first in call-up order) to whom no item is on its
// way and whose order still has an ice cream to take. Its index, or none.
std::optional<std::size_t> FindReorderer(const KCIceCreamOrderModel& built, std::span<const PresentCustomer> present,
                                         bool arrivalComing);

// The order's first ice cream still to take becomes the built one: its scoops and topping. False
// when none is left to take.
bool ReorderIceCream(const KCIceCreamOrderModel& built, KCIceOrderModel& order);

// What an item's landing makes of its customer.
enum class Landing {
  Served,    // its whole order is served now, even when its patience ran out on the way
  Waits,     // more items are to come
  SentAway,  // more are to come, but its patience ran out while the item flew: it leaves angry now
};
Landing JudgeLanding(bool orderComplete, bool patienceRanOut);

// A customer served in full with patience above this (0 to 1) counts as a like.
inline constexpr float kLikePatience = 0.49f;
bool IsLike(float patience);

// --- coins ----------------------------------------------------------------------------------------

// An ice cream pays the current value of its cone, its topping and every scoop at the player's
// levels; an ingredient without a progress entry adds nothing.
int IceCreamPay(const KCIceCreamGameModel& config, const KCIceCreamProgressModel& progress,
                const KCIceCreamOrderModel& iceCream);
// A milkshake or cupcake pays at the player's current level of it (level 1 without an entry), not
// at the level it was ordered at.
int ItemPay(const KCIceCreamGameModel& config, const KCIceCreamProgressModel& progress,
            const KCFoodBeverageOrderModel& item);

// --- objective and stars --------------------------------------------------------------------------

// What a level has counted: the objective's steps and the misses its stars are made of.
class Score {
 public:
  Score() = default;
  Score(ServeType serveType, int target) : _serveType(serveType), _target(target) {}

  // A customer was served in full, a like or not. True when that adds a step to the objective:
  // each one for Customers, a like for Likes, none for Coins (which counts coins) or once full.
  bool CountServed(bool like);
  // A customer left angry.
  void CountLost() { ++_lostCustomers; }
  // Coins objective: the earned coins reach the target; the others: the counter is full.
  bool IsObjectiveReached(int earnedCoins) const;
  // The objective's count reached: the coins for Coins, else the steps.
  int Reached(int earnedCoins) const { return _serveType == ServeType::Coins ? earnedCoins : _steps; }
  int Steps() const { return _steps; }
  // 3 when no customer was lost and each was served while still happy, 2 when at most two were
  // lost or served unhappy in all, else 1.
  int Stars() const;

 private:
  bool IsFull() const { return _steps > 0 && _steps >= _target; }

  ServeType _serveType = ServeType::Customers;
  int _target = 0;
  int _steps = 0;
  int _lostCustomers = 0;
  int _unhappyServes = 0;
};

// --- the end --------------------------------------------------------------------------------------

// What a decision did to the level, for the controller to announce.
enum class LevelChange { None, Completed, Won, Lost };

// Where the level stands towards its end. Complete once the objective is reached (the win follows
// after the wrap-up); over once won or lost. At 0:00 the level is lost once the hand-overs already
// on their way have landed, unless one of them completes the objective; a loss that arrives after
// the objective was reached is void, and an item that lands after a loss counts for nothing.
class Outcome {
 public:
  bool IsComplete() const { return _isComplete; }
  bool IsOver() const { return _isOver; }
  bool IsCompleteOrOver() const { return _isComplete || _isOver; }
  bool IsWin() const { return _isWin; }
  bool IsTimeOut() const { return _isTimeOut; }
  ViolationType Violation() const { return _violation; }
  // Neither complete, over nor out of time: input is taken, and the clock and customers run.
  bool IsPlaying() const { return !IsCompleteOrOver() && !_isTimeOut; }

  // A hand-over began its flight.
  void TakeOff() { ++_flightsInAir; }
  // It landed: true when it still counts, which it does unless the level is over.
  bool Land();
  // The countdown reached 0:00.
  LevelChange RunOutOfTime();
  // Lost by the clock when it has run out and no hand-over is on its way.
  LevelChange CheckTimeOut();
  // After a customer was served in full: complete when the objective is reached, else the clock's
  // check. Nothing once complete.
  LevelChange CheckComplete(bool objectiveReached);
  // A rule was broken (or the clock ran out). Void once complete; on a level already lost only the
  // reason changes.
  LevelChange Lose(ViolationType violation);
  // The wrap-up after the objective is over: won, unless the level is over already.
  LevelChange Win();

 private:
  bool _isComplete = false;
  bool _isOver = false;
  bool _isWin = false;
  bool _isTimeOut = false;
  int _flightsInAir = 0;
  ViolationType _violation = ViolationType::Trashed;
};

}  // namespace Kuv::Cook::LevelRules
