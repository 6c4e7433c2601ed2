#pragma once
#include <string>
#include <string_view>

namespace Kuv::Cook::IceCream {

struct KCICConstants {
  static constexpr int InitCoins = 0;  // coins of a new game
  static constexpr int CandyFee = 30;  // coin price of one candy
  static constexpr std::string_view SfxTap = "tap";
  static constexpr std::string_view SceneMenu = "Menu";
  static constexpr std::string_view SceneGame = "Game";
};

}  // namespace Kuv::Cook::IceCream
