#pragma once
// The two upgrade tabs of the menu's pop-up: a row of items (icon, title, step dots) beside the
// details of the selected one (current and next value, cost, upgrade button, or "maxed out").
// Coins are spent through the game data system; when they are too few the store opens.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu/KTWMenuHudProgress.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuStarBurst.h"
#include "core/ZEvent.h"
#include "engine/Prefab.h"
#include "records/KCIceCreamGameModel.h"
#include "records/KCIceCreamProgressModel.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace engine {
class Text;
}
namespace Zelmo {
class ZLocaleSystem;
}

namespace Kuv::Cook::IceCream {

class KTWMenuPopInfoItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Text* txtTitle = nullptr;          // designer-set
  engine::Image* imgIcon = nullptr;          // designer-set
  engine::Image* imgSelected = nullptr;      // designer-set
  std::vector<engine::Image*> progressDots;  // designer-set, one per step

  // locale: the player's language for the title (nullptr: the item's id written as a title).
  void Init(IMenuPopInfoController& controller, const KCIceCreamItemProgressModel& model, float maxIconSize,
            Zelmo::ZLocaleSystem* locale);
  // Title, the icon of the model's step (at most maxIconSize on its larger side), lit dots.
  void SetModel(const KCIceCreamItemProgressModel& model);
  const KCIceCreamItemProgressModel& Model() const { return _model; }
  const std::string& Id() const { return _model.id; }
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  KCIceCreamItemProgressModel _model;
  IMenuPopInfoController* _controller = nullptr;
  Zelmo::ZLocaleSystem* _locale = nullptr;
  bool _isSelected = false;
  std::unique_ptr<KuvPulser> _pulser;
  float _maxIconSize = 0;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

// What both details panels show the same way.
class KTWMenuUpgradeDetailsBase : public engine::Component {
 public:
  engine::Text* txtTitle = nullptr;           // designer-set
  engine::Text* txtCoins = nullptr;           // designer-set
  engine::SceneObject* coinsGroup = nullptr;  // designer-set
  engine::SceneObject* btnUpgrade = nullptr;  // designer-set
  engine::Text* txtMaxedOut = nullptr;        // designer-set
  engine::Image* imgIcon = nullptr;           // designer-set
  KCICHudUpgradeDots* dots = nullptr;         // designer-set
  KTWMenuStarBurst* burst = nullptr;          // designer-set: plays over the icon after an upgrade

  const std::string& Id() const { return _id; }
  virtual void UpdateModel(const KCIceCreamItemProgressModel& model) = 0;
  // Bound to the upgrade button: buys the next step, if there is one.
  virtual void Upgrade() = 0;

 protected:
  // Id, title (in the locale's language) and icon of the item; the cost of the next step, or
  // "maxed out" without one.
  void ShowItem(const KCIceCreamItemProgressModel& model, std::optional<int> nextCost, Zelmo::ZLocaleSystem* locale);

  std::string _id;

 private:
  KCIceCreamItemProgressModel _shown;
  Zelmo::Generic::ZSubscriptions _subscriptions;
};

class KTWMenuPopInfoKitchenware;
class KTWMenuPopInfoIngreds;

// A details panel over the steps of one kind of upgrade, buying through its tab.
template <class Tab, class UpgradeModel>
class KTWMenuStepDetails : public KTWMenuUpgradeDetailsBase {
 public:
  using Step = typename decltype(UpgradeModel::steps)::value_type;

  void Init(Tab& controller) { _controller = &controller; }
  void Set(const KCIceCreamItemProgressModel& model, const UpgradeModel* upgradeModel) {
    _upgradeModel = upgradeModel;
    UpdateModel(model);
  }
  void Upgrade() override;
  const std::optional<Step>& NextStepModel() const { return _nextStep; }

 protected:
  struct Steps {
    const Step* cur = nullptr;
    const Step* next = nullptr;  // none when maxed
    float fill = 0;              // the share of the steps reached
  };
  // The item's current and next step; keeps the next and shows the item with its cost.
  Steps ShowSteps(const KCIceCreamItemProgressModel& model);

 private:
  Tab* _controller = nullptr;
  const UpgradeModel* _upgradeModel = nullptr;
  std::optional<Step> _nextStep;
};

class KCICMenuKitchenwareDetails : public KTWMenuStepDetails<KTWMenuPopInfoKitchenware, KCKitchenwareUpgradeModel> {
 public:
  KTWMenuHudProgress* hudCookTime = nullptr;  // designer-set
  KTWMenuHudProgress* hudSlot = nullptr;      // designer-set

  void UpdateModel(const KCIceCreamItemProgressModel& model) override;

 private:
  void ShowSlots(int cur, const std::optional<int>& next);
};

class KTWMenuIngredDetails : public KTWMenuStepDetails<KTWMenuPopInfoIngreds, KCIngredUpgradeModel> {
 public:
  KTWMenuHudProgress* hudPrice = nullptr;  // designer-set

  void UpdateModel(const KCIceCreamItemProgressModel& model) override;
};

// The row and the buying that both tabs share.
class KTWMenuPopInfoUpgrades : public KTWMenuPopInfoContentBase, public IMenuPopInfoController {
 public:
  engine::Prefab templateItem;                // designer-set template of a KTWMenuPopInfoItem
  engine::SceneObject* parentItem = nullptr;  // designer-set

  // One row item per progress record that has an upgrade; the first is selected.
  void Init(KTWMenuPopInfo& controller) override;
  void OnTapItem(KTWMenuPopInfoItem& item) override;
  KTWMenuPopInfoItem* CurSelectedItem() const;
  const std::vector<KTWMenuPopInfoItem*>& Items() const { return _items; }
  // The menu's locale system once the tab is initialised, else nullptr.
  Zelmo::ZLocaleSystem* Locale() const;

 protected:
  virtual const KCIceCreamProgressModel::Items& Records() const = 0;
  virtual bool HasUpgrade(const std::string& id) const = 0;
  virtual float MaxIconSize() const = 0;
  // The details panel takes the item's upgrade model and shows it.
  virtual void Select(const KTWMenuPopInfoItem& item) = 0;
  virtual void ShowDetails(const KCIceCreamItemProgressModel& record) = 0;
  virtual bool Buy(const std::string& id, int cost) = 0;
  virtual KTWMenuUpgradeDetailsBase* Details() const = 0;
  // Buys the item's next step: refreshes the row item and the details and celebrates; else
  // "bomb" and the notification, and the store when the coins were too few.
  bool UpgradeItem(const std::string& id, int cost);
  const KuvCookIceCreamGameConfig& GameConfig() const;

 private:
  const KCIceCreamItemProgressModel* FindRecord(const std::string& id) const;

  std::vector<KTWMenuPopInfoItem*> _items;
};

// A tab of one kind of upgrade: Self names the upgrade models (UpgradeModelOf), the icon size
// (kMaxIconSize), the records and how to buy.
template <class Self, class DetailsPanel>
class KTWMenuPopInfoUpgradeTab : public KTWMenuPopInfoUpgrades {
 public:
  DetailsPanel* details = nullptr;  // designer-set

  void Init(KTWMenuPopInfo& controller) override {
    if (details) details->Init(static_cast<Self&>(*this));
    KTWMenuPopInfoUpgrades::Init(controller);
  }

 protected:
  bool HasUpgrade(const std::string& id) const override { return UpgradeModel(id) != nullptr; }
  float MaxIconSize() const override { return Self::kMaxIconSize; }
  void Select(const KTWMenuPopInfoItem& item) override {
    if (details) details->Set(item.Model(), UpgradeModel(item.Id()));
  }
  void ShowDetails(const KCIceCreamItemProgressModel& record) override {
    if (details) details->UpdateModel(record);
  }
  KTWMenuUpgradeDetailsBase* Details() const override { return details; }

 private:
  auto UpgradeModel(const std::string& id) const { return Self::UpgradeModelOf(GameConfig(), id); }
};

class KTWMenuPopInfoKitchenware
    : public KTWMenuPopInfoUpgradeTab<KTWMenuPopInfoKitchenware, KCICMenuKitchenwareDetails> {
 public:
  static constexpr float kMaxIconSize = 360;
  static const KCKitchenwareUpgradeModel* UpgradeModelOf(const KuvCookIceCreamGameConfig& config, std::string_view id) {
    return config.GetKitchenwareUpgradeModel(id);
  }
  bool Upgrade(const std::string& id, int cost) { return UpgradeItem(id, cost); }

 protected:
  const KCIceCreamProgressModel::Items& Records() const override;
  bool Buy(const std::string& id, int cost) override;
};

class KTWMenuPopInfoIngreds : public KTWMenuPopInfoUpgradeTab<KTWMenuPopInfoIngreds, KTWMenuIngredDetails> {
 public:
  static constexpr float kMaxIconSize = 220;
  static const KCIngredUpgradeModel* UpgradeModelOf(const KuvCookIceCreamGameConfig& config, std::string_view id) {
    return config.GetIngredUpgradeModel(id);
  }
  void Upgrade(const std::string& id, int cost) { UpgradeItem(id, cost); }

 protected:
  const KCIceCreamProgressModel::Items& Records() const override;
  bool Buy(const std::string& id, int cost) override;
};

}  // namespace Kuv::Cook::IceCream
