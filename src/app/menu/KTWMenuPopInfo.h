#pragma once
// The menu's pop-up with tabs: the level selection, the kitchenware upgrades and the ingredient
// upgrades. Exactly the content of the selected tab shows. It slides up into place when shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Pointer.h"
#include "records/KCIceCreamLevelBundleModel.h"
#include "tween/Interpolations.h"
#include "tween/KuvPulser.h"

namespace engine {
class Image;
}
namespace Zelmo::Core {
class ISceneStarter;
}
namespace Kuv {
class ISceneAudioController;
}
namespace Kuv::Cook {
class KuvCookNotif;
}

namespace Kuv::Cook::IceCream {

class KTWMenuController;
class KTWMenuPopInfo;
class KTWMenuPopInfoItem;

// What a row item of an upgrade tab reports its taps to.
class IMenuPopInfoController {
 public:
  virtual ~IMenuPopInfoController() = default;
  virtual void OnTapItem(KTWMenuPopInfoItem& item) = 0;
};

// The base of the three tab contents.
class KTWMenuPopInfoContentBase : public engine::Component {
 public:
  std::string id;  // designer-set, matched against the tabs' ids

  virtual void Show(bool flag);
  // Keeps the pop-up and finds the scene's notification and sound player.
  virtual void Init(KTWMenuPopInfo& controller);
  KTWMenuController& MenuController() const;

 protected:
  void PlayTapSfx();
  void PlaySfx(const std::string& name);

  KTWMenuPopInfo* _controller = nullptr;
  ISceneAudioController* _sfx = nullptr;
  KuvCookNotif* _notif = nullptr;
};

class KTWMenuPopInfoTabItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::string id;                        // designer-set: the content this tab shows
  engine::Image* imgSelected = nullptr;  // designer-set

  void Init(KTWMenuPopInfo& controller);
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  bool _isSelected = false;
  KTWMenuPopInfo* _controller = nullptr;
  std::unique_ptr<KuvPulser> _pulser;
};

class KTWMenuPopInfo : public engine::Component {
 public:
  static constexpr float kSlideDuration = 0.2f;
  static constexpr engine::Vec2 kSlideFrom{0, -50};

  std::vector<KTWMenuPopInfoContentBase*> contents;  // designer-set, one per tab
  std::vector<KTWMenuPopInfoTabItem*> tabItems;      // designer-set
  std::string defaultSelectedTab;                    // designer-set

  // Builds every content and tab, selects the default tab and hides the pop-up.
  void Init(KTWMenuController& controller, std::vector<KCIceCreamLevelBundleModel> levels);
  void Show();
  // Bound to the close button: the title enters again and the pop-up hides.
  void Hide();
  void SelectTabItem(const std::string& id);
  void OnTapTabItem(KTWMenuPopInfoTabItem& tabItem) { SelectTabItem(tabItem.id); }
  KTWMenuController& MenuController() const { return *_menuController; }
  const std::vector<KCIceCreamLevelBundleModel>& Levels() const { return _levels; }
  Zelmo::Core::ISceneStarter& SceneStarter() const;
  const std::string& SelectedTabId() const { return _selectedTabId; }
  bool IsAnimating() const { return _tw != nullptr; }
  void Update(float dt) override;

 private:
  void Place(engine::Vec2 from, float t);

  KTWMenuController* _menuController = nullptr;
  std::vector<KCIceCreamLevelBundleModel> _levels;
  ISceneAudioController* _sfx = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Vec2 _initPos;
  std::string _selectedTabId;
  engine::ScopedBackHandler _back;  // a back request closes the pop-up
};

}  // namespace Kuv::Cook::IceCream
