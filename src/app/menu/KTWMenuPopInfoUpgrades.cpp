/*
 * Fills the kitchenware and ingredient upgrade tabs from the player's progress records and carries
 * out purchases. The shared tab code makes one row for each record that has an upgrade and selects
 * the first; the two concrete tabs supply only their records and their way of buying. ShowSteps
 * finds the current and the next step, remembers the next one for Upgrade and fills the common
 * part of the details, after which each UpdateModel adds its own bars. UpgradeItem buys first,
 * then refreshes row and details from the changed record.
 */
#include "app/menu/KTWMenuPopInfoUpgrades.h"

#include "app/menu/KTWMenuController.h"
#include "audio/ISceneAudioController.h"
#include "cook/KuvCookNotif.h"
#include "core/ImageExtensions.h"
#include "core/ResourcesExt.h"
#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICSystem.h"

namespace Kuv::Cook::IceCream {
namespace {

// Every step of every item has its own picture.
std::shared_ptr<engine::Sprite> StepIcon(engine::World& world, const KCIceCreamItemProgressModel& model) {
  // An item with id "pan" at level 2 loads "sprites/menu/pan_2", so a picture is needed for every
  // level an item can reach.
  return Zelmo::ResourcesExt::LoadResource<engine::Sprite>(
      world, "sprites/menu/" + model.id + "_" + std::to_string(model.Level()));
}

// The item's name in the player's language ("upgrade_{id}"), else its id written as a title.
std::string ItemTitle(const KCIceCreamItemProgressModel& model, const Zelmo::ZLocaleSystem* locale) {
  std::optional<std::string> text =
      locale ? locale->GetText(std::string(Zelmo::LocaleKeys::UpgradeNamePrefix) + model.id) : std::nullopt;
  return text.value_or(model.Title());
}

// Writes the title again whenever the player picks another language.
void FollowLanguage(Zelmo::ZLocaleSystem* locale, Zelmo::Generic::ZSubscriptions& subscriptions,
                    std::function<void()> retitle) {
  // Without a locale system nothing is followed and the title stays as first written.
  if (locale)
    subscriptions +=
        locale->SelectedLang().Subscribe([retitle = std::move(retitle)](const std::string&) { retitle(); });
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Step n of an item (counted from 1), or none.
template <class Step>
const Step* StepAt(const std::vector<Step>& steps, int n) {
  // Three steps answer n = 1 to 3 with indices 0 to 2; n = 0 and n = 4 give none, which callers
  // read as no current or no next step.
  return n >= 1 && n <= static_cast<int>(steps.size()) ? &steps[static_cast<std::size_t>(n - 1)] : nullptr;
}

}  // namespace

void KTWMenuPopInfoItem::Init(IMenuPopInfoController& controller, const KCIceCreamItemProgressModel& model,
                              float maxIconSize, Zelmo::ZLocaleSystem* locale) {
  _controller = &controller;
  // The locale and the icon size are stored before SetModel, which uses both.
  _locale = locale;
  _maxIconSize = maxIconSize;
  _pulser = std::make_unique<KuvPulser>(&Object());
  SetModel(model);
  FollowLanguage(_locale, _subscriptions, [this] {
    // Reads the stored model, not the argument of Init, so a language change also works after
    // SetModel has replaced the record.
    if (txtTitle) txtTitle->text = ItemTitle(_model, _locale);
  });
}

void KTWMenuPopInfoItem::SetModel(const KCIceCreamItemProgressModel& model) {
  // The row keeps its own copy, so a purchase does not show here until UpgradeItem passes the
  // changed record in again.
  _model = model;
  if (txtTitle) txtTitle->text = ItemTitle(model, _locale);
  if (imgIcon) {
    imgIcon->sprite = StepIcon(GetWorld(), model);
    if (imgIcon->sprite) Zelmo::ImageExtensions::SetMaxSize(*imgIcon, _maxIconSize);
  }
  // Dot i is lit when i is below the level index: an index of 2 lights the first two.
  for (std::size_t i = 0; i < progressDots.size(); ++i)
    SetActive(&progressDots[i]->Object(), static_cast<int>(i) < model.lvl.idx);
}

void KTWMenuPopInfoItem::SetSelected(bool selected) {
  _isSelected = selected;
  if (imgSelected) imgSelected->Object().SetActive(selected);
}

void KTWMenuPopInfoItem::OnPointerClick(engine::PointerEventData&) {
  if (!_controller) return;
  _pulser->Pulse();
  _controller->OnTapItem(*this);
}

void KTWMenuPopInfoItem::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KTWMenuUpgradeDetailsBase::ShowItem(const KCIceCreamItemProgressModel& model, std::optional<int> nextCost,
                                         Zelmo::ZLocaleSystem* locale) {
  _id = model.id;
  _shown = model;
  if (txtTitle) txtTitle->text = ItemTitle(model, locale);
  // ShowItem runs again for each item shown, so the subscription is made only while there is none.
  // Its callback titles _shown, the item shown last, rather than the one that was shown when it
  // was made.
  if (_subscriptions.Count() == 0)
    FollowLanguage(locale, _subscriptions, [this, locale] {
      if (txtTitle) txtTitle->text = ItemTitle(_shown, locale);
    });
  if (imgIcon) {
    imgIcon->sprite = StepIcon(GetWorld(), model);
    if (imgIcon->sprite) imgIcon->SetNativeSize();
  }
  // No next cost means the item is at its last step: price and button give way to the maxed-out
  // label. The old price text may stay, since its group is hidden.
  if (txtCoins && nextCost) txtCoins->text = std::to_string(*nextCost);
  SetActive(coinsGroup, nextCost.has_value());
  SetActive(btnUpgrade, nextCost.has_value());
  if (txtMaxedOut) txtMaxedOut->Object().SetActive(!nextCost);
  if (dots) dots->Set(model.Level());
}

template <class Tab, class UpgradeModel>
void KTWMenuStepDetails<Tab, UpgradeModel>::Upgrade() {
  // Does nothing at the last step, where no next step is stored. The cost is the one last shown
  // with the item.
  if (_nextStep && _controller) _controller->Upgrade(Id(), _nextStep->cost);
}

template <class Tab, class UpgradeModel>
auto KTWMenuStepDetails<Tab, UpgradeModel>::ShowSteps(const KCIceCreamItemProgressModel& model) -> Steps {
  const int n = model.Level();
  Steps steps;
  if (_upgradeModel) {
    steps.cur = StepAt(_upgradeModel->steps, n);
    // With four steps, level 2 gives steps[1] as current, steps[2] as next and a fill of 0.5;
    // level 4 gives no next step and a fill of 1. Both are pointers into the upgrade model's list.
    steps.next = StepAt(_upgradeModel->steps, n + 1);
    // Converted before dividing, because whole-number division would give 0 for every level below
    // the last.
    steps.fill = static_cast<float>(n) / static_cast<float>(_upgradeModel->steps.size());
  }
  // Kept as a copy, so a later press on the button does not depend on the pointers returned here.
  _nextStep = steps.next ? std::optional(*steps.next) : std::nullopt;
  ShowItem(model, steps.next ? std::optional(steps.next->cost) : std::nullopt,
           _controller ? _controller->Locale() : nullptr);
  return steps;
}

// The member bodies are in this source file, so the two variants are instantiated here for use
// elsewhere; a further kind of tab needs its own line.
template class KTWMenuStepDetails<KTWMenuPopInfoKitchenware, KCKitchenwareUpgradeModel>;
template class KTWMenuStepDetails<KTWMenuPopInfoIngreds, KCIngredUpgradeModel>;

void KCICMenuKitchenwareDetails::UpdateModel(const KCIceCreamItemProgressModel& model) {
  const auto [cur, next, fill] = ShowSteps(model);
  // Without a current step there are no values to write, so the bars stay as they were; title,
  // price and button are already updated by ShowSteps.
  if (!cur) return;
  if (hudCookTime) hudCookTime->Fill(fill);
  if (hudSlot) hudSlot->Fill(fill);
  if (next) {
    if (hudCookTime) hudCookTime->Set(cur->DurationStr(), next->DurationStr());
    ShowSlots(cur->slot, next->slot);
  } else {
    if (hudCookTime) hudCookTime->Max(cur->DurationStr());
    ShowSlots(cur->slot, std::nullopt);
  }
}

// The slot bar shows only for an item whose step (the next one, or the last when maxed) has places.
void KCICMenuKitchenwareDetails::ShowSlots(int cur, const std::optional<int>& next) {
  if (!hudSlot) return;
  // Going from 0 places to 2 shows the bar with "0" and "2"; a maxed item with 0 places hides it.
  const int shown = next.value_or(cur);
  hudSlot->Object().SetActive(shown > 0);
  // Needs to return here, because Set would switch the hidden bar on again.
  if (shown <= 0) return;
  if (next)
    hudSlot->Set(std::to_string(cur), std::to_string(*next));
  else
    hudSlot->Max(std::to_string(cur));
}

void KTWMenuIngredDetails::UpdateModel(const KCIceCreamItemProgressModel& model) {
  const auto [cur, next, fill] = ShowSteps(model);
  if (!cur || !hudPrice) return;
  hudPrice->Fill(fill);
  if (next)
    hudPrice->Set(std::to_string(cur->value), std::to_string(next->value));
  else
    hudPrice->Max(std::to_string(cur->value));
}

void KTWMenuPopInfoUpgrades::Init(KTWMenuPopInfo& controller) {
  KTWMenuPopInfoContentBase::Init(controller);
  // Play adds records that no upgrade prices (a flavour, a cupcake): they have no steps and no
  // pictures, so they are not offered.
  for (const KCIceCreamItemProgressModel& record : Records()) {
    if (!HasUpgrade(record.id)) continue;
    auto* item = GetWorld().Instantiate(templateItem, parentItem)->GetComponent<KTWMenuPopInfoItem>();
    if (!item) continue;
    item->Init(*this, record, MaxIconSize(), Locale());
    // The row is added to the list only afterwards, so the list is empty just for the first row
    // made, and that one alone starts selected.
    item->SetSelected(_items.empty());
    if (_items.empty()) Select(*item);
    _items.push_back(item);
  }
}

Zelmo::ZLocaleSystem* KTWMenuPopInfoUpgrades::Locale() const {
  Zelmo::Core::ZEngine* engineObject = _controller ? MenuController().Engine() : nullptr;
  return engineObject ? engineObject->GetSystem<Zelmo::ZLocaleSystem>(false) : nullptr;
}

KTWMenuPopInfoItem* KTWMenuPopInfoUpgrades::CurSelectedItem() const {
  for (KTWMenuPopInfoItem* item : _items)
    if (item->IsSelected()) return item;
  return nullptr;
}

void KTWMenuPopInfoUpgrades::OnTapItem(KTWMenuPopInfoItem& item) {
  PlayTapSfx();
  for (KTWMenuPopInfoItem* other : _items) {
    // Runs for the row already selected too, so tapping it fills the details again.
    if (other == &item) Select(item);
    other->SetSelected(other == &item);
  }
}

bool KTWMenuPopInfoUpgrades::UpgradeItem(const std::string& id, int cost) {
  KCICSystem* sys = MenuController().Sys();
  if (!sys) return false;
  // Too few coins is answered here and only here: the priced store stays closed to a child.
  if (!Buy(id, cost)) {
    PlaySfx("bomb");
    if (_notif) _notif->AlertLocale("not_enough_coins", 0.5f, 1.0f);
    return false;
  }
  // Looked up after the purchase, so it carries the new level.
  const KCIceCreamItemProgressModel* record = FindRecord(id);
  // The purchase has gone through even if no record is found to show, so this still counts as
  // success.
  if (!record) return true;
  for (KTWMenuPopInfoItem* item : _items)
    if (Zelmo::StringExt::CompareStandard(item->Id(), id)) item->SetModel(*record);
  ShowDetails(*record);
  PlaySfx("levelup");
  if (Details() && Details()->burst) Details()->burst->Play();
  return true;
}

const KuvCookIceCreamGameConfig& KTWMenuPopInfoUpgrades::GameConfig() const { return MenuController().GameConfig(); }

const KCIceCreamItemProgressModel* KTWMenuPopInfoUpgrades::FindRecord(const std::string& id) const {
  for (const KCIceCreamItemProgressModel& record : Records())
    if (Zelmo::StringExt::CompareStandard(record.id, id)) return &record;
  return nullptr;
}

const KCIceCreamProgressModel::Items& KTWMenuPopInfoKitchenware::Records() const {
  // Hands out the system's own list rather than a copy, which is how FindRecord sees a level
  // raised by Buy. It needs the menu controller to have its system already.
  return MenuController().Sys()->ProgressModel().kitchenware;
}

bool KTWMenuPopInfoKitchenware::Buy(const std::string& id, int cost) {
  return MenuController().Sys()->UpgradeKitchenware(id, cost);
}

const KCIceCreamProgressModel::Items& KTWMenuPopInfoIngreds::Records() const {
  return MenuController().Sys()->ProgressModel().ingredients;
}

bool KTWMenuPopInfoIngreds::Buy(const std::string& id, int cost) {
  return MenuController().Sys()->UpgradeIngredient(id, cost);
}

}  // namespace Kuv::Cook::IceCream
