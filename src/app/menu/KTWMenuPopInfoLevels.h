#pragma once
// The level tab of the menu's pop-up: pages of level buttons with padlocks and the stars of won
// levels, a page switcher, and the details of the chosen level with its play button. The next
// level to play bobs a badge and is chosen when the list opens; turning pages keeps the choice.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/menu/KTWMenuPopInfo.h"
#include "engine/Prefab.h"
#include "level/ServeIcon.h"
#include "tween/LerpModels.h"
#include "ui/KuvHudScrollSnap.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Kuv::Cook::IceCream {

class KTWMenuPopInfoLevels;

class KTWMenuPopInfoLevelItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr engine::Color kSelectedColor{1.0f, 235 / 255.0f, 4 / 255.0f, 1};

  engine::Text* txtNum = nullptr;        // designer-set
  engine::Image* imgLock = nullptr;      // designer-set
  engine::Image* imgSelected = nullptr;  // designer-set: a frame, so the choice shows beyond its colour
  std::vector<engine::Image*> imgStars;  // designer-set: one to three show on a won level
  engine::Image* imgNext = nullptr;      // designer-set: the badge of the next level to play
  static constexpr float kNextBob = 12, kNextBobSeconds = 0.9f;  // reference pixels, seconds a bob

  // Keeps the tab and hides the item.
  void Init(KTWMenuPopInfoLevels& controller);
  // Shows the level: its number, a padlock when locked, its stars (0 to 3), the badge when it is
  // the next to play, not selected.
  void Set(const KCIceCreamLevelBundleModel& levelModel, int stars = 0, bool isNext = false);
  const KCIceCreamLevelBundleModel& Model() const { return _model; }
  bool IsUnlocked() const { return _model.IsUnlocked(); }
  bool IsSelected() const { return _isSelected; }
  void SetSelected(bool selected);
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  KCIceCreamLevelBundleModel _model;
  std::unique_ptr<KuvPulser> _pulser;
  KTWMenuPopInfoLevels* _controller = nullptr;
  bool _isSelected = false;
  engine::RectTransform* _nextRect = nullptr;  // the badge's, found once
  std::optional<engine::Vec2> _nextRest;       // where the badge rests
  float _bobTime = 0;
};

class KTWMenuPopInfoLevelDetails : public engine::Component {
 public:
  static constexpr float kPlayEntry = 0.2f;
  static constexpr float kServeIconSize = 120;

  engine::Text* txtLevel = nullptr;        // designer-set
  engine::Text* txtObjTitle = nullptr;     // designer-set
  engine::Text* txtObjSubTitle = nullptr;  // designer-set
  engine::Image* imgTrashOn = nullptr;     // designer-set
  engine::Image* imgAngryOn = nullptr;     // designer-set
  engine::Image* imgIcServe = nullptr;     // designer-set
  std::vector<ServeIcon> serveIcons;       // designer-set
  engine::RectTransform* btnPlay = nullptr;

  // Keeps the tab, records where the play button rises to and hides the panel.
  void Init(KTWMenuPopInfoLevels& controller);
  void Set(const KCIceCreamLevelBundleModel& model);
  void Clear();
  // Bound to the panel's play button.
  void Play();
  void Update(float dt) override;

 private:
  void SetObjective(const KCIceCreamLevelModel& level);

  KTWMenuPopInfoLevels* _controller = nullptr;
  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  std::optional<LerpVec2Model> _btnPlayLerper;
};

// The page switcher under the level grid: two arrows that turn the pages of the list's scroller,
// and "page/pages".
class KCICMenuLevelPaging : public engine::Component {
 public:
  static constexpr engine::Color kEnabledTint = engine::Color::White();

  engine::Image* btnLeft = nullptr;   // designer-set
  engine::Image* btnRight = nullptr;  // designer-set
  // Greys out an arrow that leads nowhere (the arrow stays tappable; the bounds make it idle).
  engine::Color matDisabled{0.55f, 0.55f, 0.55f, 0.6f};
  // Shown on an arrow while it leads nowhere, so the state does not rest on the grey alone.
  engine::Image* markLeft = nullptr;   // designer-set
  engine::Image* markRight = nullptr;  // designer-set
  engine::Text* txtPaging = nullptr;   // designer-set

  // Shows the scroller's page, and follows it from now on.
  void Init(Kuv::KuvHudScrollSnap& pages);
  // Bound to the arrows: the next or the earlier page; nothing past either end.
  void Next();
  void Prev();

 private:
  void Refresh();

  Kuv::KuvHudScrollSnap* _pages = nullptr;
};

// The pages of the list are the pages of a scroller (one grid of up to maxLevelPerPage items each),
// turned by the arrows alone and shown one at a time.
class KTWMenuPopInfoLevels : public KTWMenuPopInfoContentBase {
 public:
  engine::Prefab templateItem;             // designer-set template of a KTWMenuPopInfoLevelItem
  engine::Prefab templatePage;             // designer-set template of a page: a KuvHudScrollGroup laying its items out
  Kuv::KuvHudScrollSnap* pages = nullptr;  // designer-set: the scroller the pages go under
  KTWMenuPopInfoLevelDetails* details = nullptr;
  KCICMenuLevelPaging* paging = nullptr;
  int maxLevelPerPage = 10;

  // Lays every level out on its page, opens the page of the latest unlocked level and chooses it.
  void Init(KTWMenuPopInfo& controller) override;
  void OnTapItem(KTWMenuPopInfoLevelItem& levelItem);
  int LastUnlockedLvlIdx() const;
  // The level a player goes on with: the latest unlocked one.
  int NextLevelIdx() const { return LastUnlockedLvlIdx(); }
  // The stars a level shows: its best, and one for a level won before stars were kept.
  int StarsOf(const KCIceCreamLevelBundleModel& level) const;
  // Chooses a level (shown in the details, selected on its page); quiet when it is not a tap.
  void Choose(const KCIceCreamLevelBundleModel& level);
  int CurPage() const { return pages ? pages->CurScrollIdx() : 0; }
  // The items of the page shown, in order.
  const std::vector<KTWMenuPopInfoLevelItem*>& LevelItems() const;
  KuvCookNotif* Notif() const { return _notif; }

 private:
  void AddPages();
  // The page holding the latest unlocked level.
  int LatestPage() const;

  std::vector<std::vector<KTWMenuPopInfoLevelItem*>> _pageItems;
};

}  // namespace Kuv::Cook::IceCream
