/*
 * Steers the menu one tap at a time, working out the goal again on each call from what the menu
 * shows, so a tap takes effect through the state the next call finds. NextMenuTap holds back
 * during a scene change or pop-up animation, and taps the play button while the pop-up is closed.
 * With the pop-up open, NextUpgrade chooses a purchase and UpgradeTap finds the tap leading to it.
 * PlayTap heads for the last unlocked level when there is nothing to buy or no such tap.
 */
#include "autoplay/MenuBot.h"

#include "app/menu/KTWMenuBtnPlay.h"
#include "app/menu/KTWMenuController.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/menu/KTWMenuPopInfoUpgrades.h"
#include "app/widgets/KTWSceneChange.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "progress/KCICSystem.h"
#include "records/KCIceCreamConstants.h"
#include "ui/KuvSceneLoader.h"

namespace autoplay {
namespace {

using namespace Kuv::Cook;
using namespace Kuv::Cook::IceCream;

constexpr const char* kKitchenTab = "kitchen";
constexpr const char* kIngredientsTab = "ingredients";
constexpr const char* kLevelsTab = "levels";

// The unlock level itself counts: an item with lvlToUnlock 3 is available at levelIdx 3. An id
// missing from the list counts as locked.
bool Unlocked(const std::vector<KCIceCreamItemLevelModel>& items, const std::string& id, int levelIdx) {
  for (const auto& item : items)
    if (Zelmo::StringExt::CompareStandard(item.id, id)) return levelIdx >= item.lvlToUnlock;
  return false;
}

MenuTap At(const engine::SceneObject& o, const char* what) { return {&o, what}; }
MenuTap At(const engine::Component& c, const char* what) { return At(c.Object(), what); }

MenuTap TabTap(KTWMenuPopInfo& pop, const std::string& id) {
  for (KTWMenuPopInfoTabItem* tab : pop.tabItems)
    if (tab->id == id) return At(*tab, "tab");
  return {};
}

// Buying one upgrade: its tab, its row item, the upgrade button.
MenuTap UpgradeTap(engine::World& world, KTWMenuPopInfo& pop, const UpgradeChoice& choice) {
  // Each call returns the first step not yet done, so a purchase takes up to three taps over
  // successive calls.
  if (pop.SelectedTabId() != choice.tab) return TabTap(pop, choice.tab);
  KTWMenuPopInfoUpgrades* tab = nullptr;
  KTWMenuUpgradeDetailsBase* details = nullptr;
  if (choice.tab == kKitchenTab) {
    auto* kitchen = world.FindComponent<KTWMenuPopInfoKitchenware>();
    tab = kitchen;
    details = kitchen ? kitchen->details : nullptr;
  } else {
    auto* ingredients = world.FindComponent<KTWMenuPopInfoIngreds>();
    tab = ingredients;
    details = ingredients ? ingredients->details : nullptr;
  }
  // An empty result here or at the end is no dead end: NextMenuTap then goes on to PlayTap.
  if (!tab || !details) return {};
  for (KTWMenuPopInfoItem* item : tab->Items()) {
    if (!Zelmo::StringExt::CompareStandard(item->Id(), choice.id)) continue;
    // The details must show this very item before the button is used, since the one details panel
    // serves the whole tab and its button would otherwise belong to another upgrade.
    if (!item->IsSelected() || details->Id() != item->Id()) return At(*item, "upgrade item");
    if (details->btnUpgrade && details->btnUpgrade->IsActiveInHierarchy()) return At(*details->btnUpgrade, kUpgradeTap);
  }
  return {};
}

MenuTap PlayTap(engine::World& world, KTWMenuController& menu, KTWMenuPopInfo& pop) {
  if (pop.SelectedTabId() != kLevelsTab) return TabTap(pop, kLevelsTab);
  auto* levels = world.FindComponent<KTWMenuPopInfoLevels>();
  if (!levels || !levels->paging) return {};
  const int target = levels->LastUnlockedLvlIdx();
  // Pages count from 0: target 13 with 8 levels a page is on page 1. The max guards against
  // dividing by zero.
  const int page = target / std::max(1, levels->maxLevelPerPage);
  if (levels->CurPage() < page && levels->paging->btnRight) return At(*levels->paging->btnRight, "next page");
  if (levels->CurPage() > page && levels->paging->btnLeft) return At(*levels->paging->btnLeft, "previous page");
  // Play is tapped only once the target level is the selected one and its details are visible;
  // until then the level's own item is the tap.
  const bool chosen = menu.CurSelectedLevel() && menu.CurSelectedLevel()->Idx == target;
  if (!chosen || !levels->details || !levels->details->Object().IsActiveInHierarchy()) {
    for (KTWMenuPopInfoLevelItem* item : levels->LevelItems())
      if (item->Object().IsActiveInHierarchy() && item->Model().Idx == target) return At(*item, "level");
    return {};
  }
  return levels->details->btnPlay ? At(levels->details->btnPlay->Object(), "play level") : MenuTap{};
}

}  // namespace

std::optional<UpgradeChoice> NextUpgrade(const KuvCookIceCreamGameConfig& config,
                                         const KCIceCreamProgressModel& progress, int coins, int levelIdx) {
  const KCIceCreamGameModel& game = config.gameConfig;
  std::optional<UpgradeChoice> best;
  // Offers one upgrade as a candidate for best. With three steps, level 1 is priced by steps[1],
  // while level 3 is past the end and has nothing left to buy. The strict comparison keeps the
  // earlier candidate on equal cost, so kitchenware wins a tie against ingredients.
  auto consider = [&](const char* tab, const std::string& id, int level, const auto& steps) {
    // Step index `level` is the one reached next; level -1 means no record yet.
    if (level < 1 || level >= static_cast<int>(steps.size())) return;
    const int cost = steps[static_cast<std::size_t>(level)].cost;
    if (cost <= coins && (!best || cost < best->cost)) best = UpgradeChoice{tab, id, cost};
  };
  for (const auto& upgrade : game.kitchenwareUpgrades) {
    // Kitchenware other than the milkshake maker and the oven is never considered.
    const bool used = (upgrade.id == KCIceCreamConstants::MilkshakeMakerId && levelIdx >= game.lvlForMilkshake) ||
                      (upgrade.id == KCIceCreamConstants::OvenId && levelIdx >= game.lvlForCupcake);
    if (used) consider(kKitchenTab, upgrade.id, progress.GetKitchenwareLevel(upgrade.id), upgrade.steps);
  }
  for (const auto& upgrade : game.ingredUpgrades) {
    const std::string& id = upgrade.id;
    // The order matters: the milkshake and cupcake lines replace the topping result, while the
    // cone and flavour checks can only turn it on.
    bool used = Unlocked(game.lvlToppings, id, levelIdx);
    if (id == KCIceCreamConstants::MilkshakeId) used = levelIdx >= game.lvlForMilkshake;
    if (id == KCIceCreamConstants::CupcakeId) used = levelIdx >= game.lvlForCupcake;
    if (id == KCIceCreamConstants::ConeId) used = true;
    // Flavours reach their upgrade through IngredLevelId, so one unlocked flavour that maps to
    // this id is enough.
    for (const auto& flavour : game.lvlIceCreams)
      if (game.IngredLevelId(flavour.id) == id && levelIdx >= flavour.lvlToUnlock) used = true;
    if (used) consider(kIngredientsTab, id, progress.GetIngredLevel(id), upgrade.steps);
  }
  return best;
}

MenuTap NextMenuTap(engine::World& world, bool buyUpgrades) {
  auto* menu = world.FindComponent<KTWMenuController>();
  KCICSystem* sys = menu ? menu->Sys() : nullptr;
  if (!sys || !menu->popInfo) return {};
  Zelmo::Core::ZEngine* engineObject = menu->Engine();
  auto* loader = engineObject ? engineObject->GetSystem<Kuv::KuvSceneLoader>(false) : nullptr;
  if (loader && KTWSceneChange::IsUnderWay(*loader)) return {};
  KTWMenuPopInfo& pop = *menu->popInfo;
  if (!pop.Object().IsActiveInHierarchy())
    return menu->btnPlay && menu->btnPlay->CanTap() ? At(*menu->btnPlay, "play") : MenuTap{};
  if (pop.IsAnimating()) return {};
  auto* levels = world.FindComponent<KTWMenuPopInfoLevels>(true);
  // Without a level list the target falls back to 0, and upgrades are judged as for the first
  // level.
  const int target = levels ? levels->LastUnlockedLvlIdx() : 0;
  if (buyUpgrades)
    if (auto choice = NextUpgrade(menu->GameConfig(), sys->ProgressModel(), sys->Coins(), target))
      if (MenuTap tap = UpgradeTap(world, pop, *choice)) return tap;
  return PlayTap(world, *menu, pop);
}

}  // namespace autoplay
