#pragma once
// How a level ended, as the end screen is given it.
#include <string>

#include "records/KCIceCreamLevelModel.h"

namespace Kuv::Cook {

// The rule that lost a level.
enum class ViolationType { Trashed = 0, Angry = 1, TimeOut = 2 };

struct KuvCookEndingStatus {
  bool IsWin = false;
  int MaxServeValue = 0;  // the objective's target
  int CurServeValue = 0;  // the count reached
};

struct KuvCookEndingWinStatus : KuvCookEndingStatus {
  Cook::ServeType ServeType = Cook::ServeType::Customers;
  int EarnedCoins = 0;
  int Stars = 1;  // 1 to 3 (the controller's rule)
};

struct KuvCookEndingLoseStatus : KuvCookEndingStatus {
  std::string Reason;  // the localized failure text
  ViolationType Violation = ViolationType::Trashed;
};

}  // namespace Kuv::Cook
