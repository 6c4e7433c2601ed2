#pragma once
// One configured level: its objective, its crowd and its rules.
#include <optional>
#include <string>

#include "core/IntExt.h"
#include "core/RangeData.h"
#include "icecream/KCTextCase.h"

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
  // The objective as players read it, upper-cased: "GET 3 LIKES", "服务5 名客户S".
  std::string ObjectiveTitle() const {
    std::string count = std::to_string(serveCount);
    std::string suffix = Plural(serveCount);
    switch (serveType) {
      case ServeType::Customers:
        return KCTextCase::ToUpper("服务" + count + " 名客户" + suffix);
      case ServeType::Likes:
        return KCTextCase::ToUpper("Get " + count + " Like" + suffix);
      default:
        return KCTextCase::ToUpper("收集 " + count + " 金币" + suffix);
    }
  }
  // "限制时间 1m 30s" for a timed level; none without a time limit.
  std::optional<std::string> ObjectiveSubTitle() const { return TimeLimitInfo(); }
  std::optional<std::string> TimeLimitInfo() const {
    if (timeLimit <= 0) return std::nullopt;
    return "限制时间 " + Zelmo::IntExt::SecToReadableTime(timeLimit);
  }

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

 private:
  // "s" for every count but 0 (so 1 also gets it).
  static std::string Plural(int count) { return count != 0 ? "s" : ""; }
};

}  // namespace Kuv::Cook
