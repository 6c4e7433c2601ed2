#pragma once
// One configured level: its objective, its crowd and its rules. What players read of it comes
// from the locale tables (app/widgets/KCICObjectiveText).
#include "core/RangeData.h"

namespace Kuv::Cook {

// The kind of a level's objective (stored as its number).
enum class ServeType { Customers = 0, Likes = 1, Coins = 2 };

struct KCIceCreamLevelModel {
  ServeType serveType = ServeType::Customers;
  int serveCount = 0;   // the objective's target: customers, likes or coins
  int maxCustomer = 0;  // customers at the counter at once
  int maxCream = 0;     // most scoops in one ordered ice cream
  bool cantTrash = false;
  bool cantAngry = false;
  int timeLimit = 0;               // seconds; 0 or less: no limit
  Zelmo::RangeData patienceSpeed;  // each customer's patience speed is drawn from it
  // Seconds from one customer's call-up to the next, steady, even when the counter empties; 0 or
  // less: a call-up every 2 to 3 s and one at once when the last waiting customer leaves.
  float arrivalInterval = 0;

  bool HasTimeLimit() const { return timeLimit > 0; }
  bool HasArrivalInterval() const { return arrivalInterval > 0; }
  template <class V>
  void Fields(V& v) {
    v("serveType", serveType);
    v("serveCount", serveCount);
    v("maxCustomer", maxCustomer);
    v("maxCream", maxCream);
    v("cantTrash", cantTrash);
    v("cantAngry", cantAngry);
    v("timeLimit", timeLimit);
    v("patienceSpeed", patienceSpeed);
    v("arrivalInterval", arrivalInterval);
  }
};

}  // namespace Kuv::Cook
