/*
 * Builds the level tab and keeps its choice in step across items, details and menu controller.
 * Init lays the levels out in pages, opens the page of the latest unlocked level and chooses that
 * level. A tap on an item reaches OnTapItem, which turns locked levels away and hands the others
 * to Choose. Choose marks the item, tells the menu controller and fills the details, whose play
 * button then starts whatever the controller holds. The paging widget follows the scroller through
 * its page-change event.
 */
#include "app/menu/KTWMenuPopInfoLevels.h"

#include <algorithm>
#include <cmath>

#include "app/menu/KTWMenuController.h"
#include "app/widgets/KCICObjectiveText.h"
#include "cook/KuvCookNotif.h"
#include "core/ImageExtensions.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/ZLocaleSystem.h"

namespace Kuv::Cook::IceCream {

void KTWMenuPopInfoLevelItem::Init(KTWMenuPopInfoLevels& controller) {
  _controller = &controller;
  _pulser = std::make_unique<KuvPulser>(&Object());
  Object().SetActive(false);
}

void KTWMenuPopInfoLevelItem::Set(const KCIceCreamLevelBundleModel& levelModel, int stars, bool isNext) {
  _model = levelModel;
  SetSelected(false);
  if (txtNum) txtNum->text = std::to_string(levelModel.LevelNumber());
  if (imgLock) imgLock->Object().SetActive(!levelModel.IsUnlocked());
  for (std::size_t i = 0; i < imgStars.size(); ++i) imgStars[i]->Object().SetActive(static_cast<int>(i) < stars);
  if (imgNext) {
    if (!_nextRect) _nextRect = imgNext->Object().GetComponent<engine::RectTransform>();
    // The rest position is read only once, before Update has moved the badge; reading it again on
    // a later Set could take a lifted position for the resting one.
    if (_nextRect && !_nextRest) _nextRest = _nextRect->AnchoredPosition();
    imgNext->Object().SetActive(isNext);
  }
  Object().SetActive(true);
}

void KTWMenuPopInfoLevelItem::SetSelected(bool selected) {
  _isSelected = selected;
  if (txtNum) txtNum->color = selected ? kSelectedColor : engine::Color::White();
  if (imgSelected) imgSelected->Object().SetActive(selected);
}

void KTWMenuPopInfoLevelItem::OnPointerClick(engine::PointerEventData&) {
  if (!_controller) return;
  _pulser->Pulse();
  _controller->OnTapItem(*this);
}

void KTWMenuPopInfoLevelItem::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
  if (!_nextRect || !_nextRest || !imgNext->Object().ActiveSelf()) return;
  // Wrapping keeps the time within one bob of 0.9 seconds. The lift is 0 at the start, about 8.5
  // at 0.225 s, 12 at 0.45 s and back to 0 at the end, so the wrap causes no jump.
  _bobTime = std::fmod(_bobTime + dt, kNextBobSeconds);
  const float lift = kNextBob * std::fabs(std::sin(3.14159265f * _bobTime / kNextBobSeconds));
  _nextRect->SetAnchoredPosition(*_nextRest + engine::Vec2{0, lift});
}

void KTWMenuPopInfoLevelDetails::Init(KTWMenuPopInfoLevels& controller) {
  _controller = &controller;
  if (btnPlay) {
    const engine::Vec2 p = btnPlay->AnchoredPosition();
    // The button's designed position is the end of its entry, which begins 50 below it.
    _btnPlayLerper.emplace(p + engine::Vec2{0, -50}, p);
  }
  Object().SetActive(false);
}

void KTWMenuPopInfoLevelDetails::Set(const KCIceCreamLevelBundleModel& model) {
  Object().SetActive(true);
  const KCIceCreamLevelModel* level = model.Origin();
  if (txtLevel) txtLevel->text = std::to_string(model.LevelNumber());
  if (level) SetObjective(*level);
  if (!btnPlay || !_btnPlayLerper) return;
  // Placed at the start at once, so the button does not show at rest before the first Update. A
  // new choice replaces a running entry and begins it again.
  btnPlay->SetAnchoredPosition(_btnPlayLerper->From);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kPlayEntry);
  _tw->OnLerp = [this](float t) { btnPlay->SetAnchoredPosition(_btnPlayLerper->Cur(t)); };
  _tw->OnDone = [this] { _tw.reset(); };
}

void KTWMenuPopInfoLevelDetails::SetObjective(const KCIceCreamLevelModel& level) {
  Zelmo::Core::ZEngine* engine = _controller->MenuController().Engine();
  const Zelmo::ZLocaleSystem* locale = engine ? engine->GetSystem<Zelmo::ZLocaleSystem>() : nullptr;
  if (locale && txtObjTitle) txtObjTitle->text = KCICObjectiveText::Title(level, *locale);
  if (txtObjSubTitle) {
    // Without a locale system there is no subtitle, so its label is hidden and emptied, while the
    // title label keeps the text it had.
    std::optional<std::string> sub = locale ? KCICObjectiveText::SubTitle(level, *locale) : std::nullopt;
    txtObjSubTitle->Object().SetActive(sub.has_value());
    txtObjSubTitle->text = sub.value_or("");
  }
  if (imgTrashOn) imgTrashOn->Object().SetActive(level.cantTrash);
  if (imgAngryOn) imgAngryOn->Object().SetActive(level.cantAngry);
  if (!imgIcServe) return;
  imgIcServe->sprite = ServeIcon::Find(serveIcons, level.serveType);
  if (imgIcServe->sprite) Zelmo::ImageExtensions::SetMaxSize(*imgIcServe, kServeIconSize);
}

void KTWMenuPopInfoLevelDetails::Clear() { Object().SetActive(false); }

void KTWMenuPopInfoLevelDetails::Play() {
  // No level is passed along: the game starts with the one Choose last gave the menu controller,
  // which is why Choose updates both together.
  if (_controller) _controller->MenuController().ToGameScene();
}

void KTWMenuPopInfoLevelDetails::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void KCICMenuLevelPaging::Init(Kuv::KuvHudScrollSnap& pages) {
  _pages = &pages;
  pages.OnChangeScrollIdx.Add([this](int) { Refresh(); });
  Refresh();
}

void KCICMenuLevelPaging::Refresh() {
  if (!_pages) return;
  const int count = _pages->PageCount(), current = _pages->CurScrollIdx();
  const bool paged = count > 1;
  // Page indices count from 0 and the caption from 1, so index 0 of 3 pages reads "1/3"; an empty
  // list still reads "1/1".
  if (txtPaging) txtPaging->text = std::to_string(current + 1) + "/" + std::to_string(std::max(count, 1));
  if (btnLeft) btnLeft->Object().SetActive(paged);
  if (btnRight) btnRight->Object().SetActive(paged);
  if (!paged) return;
  // On the first of three pages only the left arrow is idle, on the last (index 2, 2 + 1 == 3)
  // only the right, and on the middle one neither.
  const bool leftIdle = current == 0, rightIdle = current + 1 == count;
  if (btnLeft) btnLeft->color = leftIdle ? matDisabled : kEnabledTint;
  if (btnRight) btnRight->color = rightIdle ? matDisabled : kEnabledTint;
  if (markLeft) markLeft->Object().SetActive(leftIdle);
  if (markRight) markRight->Object().SetActive(rightIdle);
}

void KCICMenuLevelPaging::Next() {
  if (_pages) _pages->SetNext();
}

void KCICMenuLevelPaging::Prev() {
  if (_pages) _pages->SetPrev();
}

void KTWMenuPopInfoLevels::Init(KTWMenuPopInfo& controller) {
  KTWMenuPopInfoContentBase::Init(controller);
  // Has to come before Choose below, because filling the details uses the controller and the
  // button positions recorded here.
  if (details) details->Init(*this);
  if (!pages) return;
  // The arrows alone turn the pages: as an enabled parent the scroller would take the presses
  // and drags of the level buttons on them.
  pages->showCurrentOnly = true;
  pages->SetEnabled(false);
  AddPages();
  pages->InitScrollSnap(MenuController().Engine(), nullptr);
  pages->SetScrollIdx(LatestPage());
  const std::vector<KCIceCreamLevelBundleModel>& levels = _controller->Levels();
  // With no levels the next index is 0, which is not below the size of 0, so nothing is chosen.
  if (const auto next = static_cast<std::size_t>(NextLevelIdx()); next < levels.size()) Choose(levels[next]);
  if (paging) paging->Init(*pages);
  // Set up after the opening page, so only a turn by an arrow sounds.
  pages->OnChangeScrollIdx.Add([this](int) { PlaySfx("tap"); });
}

// A page for every maxLevelPerPage levels; each item shows its level, its stars and, on the next
// level to play, the badge.
void KTWMenuPopInfoLevels::AddPages() {
  const std::vector<KCIceCreamLevelBundleModel>& levels = _controller->Levels();
  // At least 1, since a step of 0 would keep the loop below from advancing. With 23 levels and 10
  // a page, pages start at 0, 10 and 20, and the last holds three.
  const auto perPage = static_cast<std::size_t>(std::max(maxLevelPerPage, 1));
  const int next = NextLevelIdx();
  for (std::size_t first = 0; first < levels.size(); first += perPage) {
    engine::SceneObject* page = GetWorld().Instantiate(templatePage, &pages->Object());
    // One list is added for each page, in page order, so LevelItems can look it up by the
    // scroller's index. The reference is used only until the next page is added.
    std::vector<KTWMenuPopInfoLevelItem*>& items = _pageItems.emplace_back();
    for (std::size_t i = first; i < std::min(first + perPage, levels.size()); ++i) {
      auto* item = GetWorld().Instantiate(templateItem, page)->GetComponent<KTWMenuPopInfoLevelItem>();
      if (!item) continue;
      // Init hides the item and Set shows it again, so they have to run in this order.
      item->Init(*this);
      item->Set(levels[i], StarsOf(levels[i]), levels[i].Idx == next);
      items.push_back(item);
    }
  }
}

const std::vector<KTWMenuPopInfoLevelItem*>& KTWMenuPopInfoLevels::LevelItems() const {
  static const std::vector<KTWMenuPopInfoLevelItem*> kNone;
  // A negative page index turns into a huge unsigned number and so falls to the empty list too.
  // That list is static because the caller receives a reference.
  const auto page = static_cast<std::size_t>(CurPage());
  return page < _pageItems.size() ? _pageItems[page] : kNone;
}

int KTWMenuPopInfoLevels::StarsOf(const KCIceCreamLevelBundleModel& level) const {
  const KCIceCreamProgressLevelModel* progress = level.Progress();
  if (!progress) return 0;
  if (progress->stars > 0) return std::min(progress->stars, KCIceCreamProgressLevelModel::kMaxStars);
  const std::vector<KCIceCreamLevelBundleModel>& levels = _controller->Levels();
  // A level without stars counts as won when its successor is unlocked: level index 4 shows one
  // star if index 5 is open. The last level has no successor and shows none.
  const std::size_t next = static_cast<std::size_t>(level.Idx + 1);
  return next < levels.size() && levels[next].IsUnlocked() ? 1 : 0;
}

// Takes the last unlocked level in list order, even past a locked one, and gives 0 when none is
// unlocked.
int KTWMenuPopInfoLevels::LastUnlockedLvlIdx() const {
  int last = 0;
  for (const KCIceCreamLevelBundleModel& level : _controller->Levels())
    if (level.IsUnlocked()) last = level.Idx;
  return last;
}

// Index 13 with 10 levels a page gives 1, the second page.
int KTWMenuPopInfoLevels::LatestPage() const { return LastUnlockedLvlIdx() / std::max(maxLevelPerPage, 1); }

// The choice shows on its own page's item, so it stays through every turn of the pages.
void KTWMenuPopInfoLevels::Choose(const KCIceCreamLevelBundleModel& level) {
  for (const std::vector<KTWMenuPopInfoLevelItem*>& items : _pageItems)
    for (KTWMenuPopInfoLevelItem* item : items) item->SetSelected(item->Model().Idx == level.Idx);
  MenuController().SelectLevel(level);
  if (details) details->Set(level);
}

void KTWMenuPopInfoLevels::OnTapItem(KTWMenuPopInfoLevelItem& levelItem) {
  if (levelItem.IsSelected()) return;
  if (!levelItem.IsUnlocked()) {
    // A locked level leaves the current choice and the details as they are.
    PlaySfx("bomb");
    if (_notif) _notif->AlertLocale("level_locked", 0.3f, 2.0f);
    return;
  }
  PlayTapSfx();
  Choose(levelItem.Model());
}

}  // namespace Kuv::Cook::IceCream
