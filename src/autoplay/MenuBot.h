#pragma once
// The player of the menu: buys what the coins allow through the pop-up's upgrade tabs, then opens
// the latest unlocked level from the level list, tap by tap as a child would.
#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace autoplay {

struct UpgradeChoice {
  std::string tab;  // the pop-up's tab that sells it: "kitchen" or "ingredients"
  std::string id;
  int cost = 0;
};

// The cheapest next step the coins pay for among the upgrades that matter from the level at
// levelIdx on (the cone, the flavours, the toppings and machines unlocked by then); none when
// nothing is affordable.
std::optional<UpgradeChoice> NextUpgrade(const Kuv::Cook::KuvCookIceCreamGameConfig& config,
                                         const Kuv::Cook::KCIceCreamProgressModel& progress, int coins, int levelIdx);

// What a tap on an upgrade button is called in MenuTap::what.
inline constexpr const char* kUpgradeTap = "upgrade";

struct MenuTap {
  const engine::SceneObject* target = nullptr;
  const char* what = "";
  explicit operator bool() const { return target != nullptr; }
};

// The next tap in the menu scene of this world; none while it animates or changes scene.
MenuTap NextMenuTap(engine::World& world, bool buyUpgrades);

}  // namespace autoplay
