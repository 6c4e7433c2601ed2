#pragma once
// An ordered or built ice cream in one call, for the tests of the layers that judge orders.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/KCIceOrderModel.h"

namespace testing_support {

inline Kuv::Cook::KCIceCreamOrderModel IceCream(std::vector<std::string> scoops,
                                                std::optional<std::string> topping = std::nullopt,
                                                std::optional<std::string> cone = "cone") {
  Kuv::Cook::KCIceCreamOrderModel model;
  model.ConeId = std::move(cone);
  model.CreamIds = std::move(scoops);
  model.ToppingId = std::move(topping);
  return model;
}

}  // namespace testing_support
