#pragma once
// Ids that code refers to by name. Everything else is named by the game configuration.
#include <string_view>

namespace Kuv::Cook {

struct KCIceCreamConstants {
  static constexpr std::string_view MilkshakeMakerId = "milkshake_maker";  // kitchenware
  static constexpr std::string_view OvenId = "oven";                       // kitchenware
  static constexpr std::string_view ConeId = "cone";            // ingredient; the cone of every ordered ice cream
  static constexpr std::string_view MilkshakeId = "milkshake";  // ingredient and order id
  static constexpr std::string_view CupcakeId = "cupcake";      // ingredient and order id
  static constexpr std::string_view IceBoxId = "ice_box";       // reserved
  static constexpr std::string_view IceCreamId = "ice_cream";   // reserved
};

}  // namespace Kuv::Cook
