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

  bool HasTimeLimit() const { return timeLimit > 0; }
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
  }
};

}  // namespace Kuv::Cook
