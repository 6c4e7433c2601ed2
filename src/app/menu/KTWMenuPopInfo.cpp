/*
 * Runs the tabbed pop-up and the base its tab contents share. Init stores the menu controller and
 * the levels, sets up contents and tabs, then selects the default tab. A tap on a tab goes through
 * OnTapTabItem to SelectTabItem, which pairs tabs with contents by id and switches both. Show and
 * Hide take the back handler and give it up again, and Update drives the slide.
 */
#include "app/menu/KTWMenuPopInfo.h"

#include <algorithm>

#include "app/menu/KTWMenuController.h"
#include "audio/ISceneAudioController.h"
#include "cook/KuvCookNotif.h"
#include "core/ISceneStarter.h"
#include "core/ResourcesExt.h"
#include "core/StringExt.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

void KTWMenuPopInfoContentBase::Show(bool flag) { Object().SetActive(flag); }

void KTWMenuPopInfoContentBase::Init(KTWMenuPopInfo& controller) {
  _controller = &controller;
  Zelmo::Core::ISceneStarter& starter = controller.SceneStarter();
  _notif = starter.RequireController<KuvCookNotif>();
  _sfx = starter.RequireController<ISceneAudioController>();
}

KTWMenuController& KTWMenuPopInfoContentBase::MenuController() const { return _controller->MenuController(); }

// The contents' own taps sound with a capital "Tap"; the rest of the menu uses "tap".
void KTWMenuPopInfoContentBase::PlayTapSfx() { PlaySfx("Tap"); }

void KTWMenuPopInfoContentBase::PlaySfx(const std::string& name) {
  if (_sfx) _sfx->Play(name);
}

void KTWMenuPopInfoTabItem::Init(KTWMenuPopInfo& controller) {
  _controller = &controller;
  _pulser = std::make_unique<KuvPulser>(&Object());
}

void KTWMenuPopInfoTabItem::SetSelected(bool selected) {
  _isSelected = selected;
  if (imgSelected) imgSelected->Object().SetActive(selected);
}

void KTWMenuPopInfoTabItem::OnPointerClick(engine::PointerEventData&) {
  // Init sets the controller and the pulser together, so this one check covers both.
  if (!_controller) return;
  _pulser->Pulse();
  _controller->OnTapTabItem(*this);
}

void KTWMenuPopInfoTabItem::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KTWMenuPopInfo::Init(KTWMenuController& controller, std::vector<KCIceCreamLevelBundleModel> levels) {
  _menuController = &controller;
  _levels = std::move(levels);
  _sfx = SceneStarter().RequireController<ISceneAudioController>();
  // Contents read Levels() and SceneStarter() while they set up, so the levels and the menu
  // controller have to be stored before this loop.
  for (KTWMenuPopInfoContentBase* content : contents) content->Init(*this);
  for (KTWMenuPopInfoTabItem* tab : tabItems) tab->Init(*this);
  SelectTabItem(defaultSelectedTab);
  const engine::Vec3 p = Object().LocalPosition();
  _initPos = {p.x, p.y};
  Object().SetActive(false);
}

Zelmo::Core::ISceneStarter& KTWMenuPopInfo::SceneStarter() const { return *_menuController->SceneStarter(); }

void KTWMenuPopInfo::Show() {
  Object().SetActive(true);
  _back.Set(GetWorld().GetAppEvents(), [this] {
    Hide();
    return true;
  });
  // The offset is taken from the recorded resting place, not the current one, so reopening never
  // drifts: the slide starts 50 below, is 25 below at t = 0.5 and ends at rest.
  const engine::Vec2 from = _initPos + kSlideFrom;
  Place(from, 0);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kSlideDuration);
  _tw->OnLerp = [this, from](float t) { Place(from, t); };
  _tw->OnDone = [this] { _tw.reset(); };
}

void KTWMenuPopInfo::Place(engine::Vec2 from, float t) {
  const engine::Vec2 p = from + (_initPos - from) * std::clamp(t, 0.0f, 1.0f);
  Object().SetLocalPosition({p.x, p.y, Object().LocalPosition().z});
}

void KTWMenuPopInfo::Hide() {
  // Given up first, so the next back request goes to whatever lies below the pop-up.
  _back.Clear();
  _menuController->HidePopInfo();
  _tw.reset();
  Object().SetActive(false);
}

void KTWMenuPopInfo::SelectTabItem(const std::string& id) {
  if (_sfx) _sfx->Play("tap");
  // The tap sounds even on the tab already open, but the switching and the unloading below are
  // skipped. Before the first selection the stored id is empty, so that pass runs in full.
  if (!_selectedTabId.empty() && Zelmo::StringExt::CompareStandard(id, _selectedTabId)) return;
  _selectedTabId = id;
  for (KTWMenuPopInfoTabItem* tab : tabItems) {
    const bool selected = Zelmo::StringExt::CompareStandard(tab->id, id);
    tab->SetSelected(selected);
    auto content = std::find_if(contents.begin(), contents.end(), [tab](const KTWMenuPopInfoContentBase* c) {
      return Zelmo::StringExt::CompareStandard(c->id, tab->id);
    });
    if (content != contents.end()) (*content)->Show(selected);
  }
  // The tab left behind shows its art no more.
  Zelmo::ResourcesExt::UnloadUnusedAssets(GetWorld());
}

void KTWMenuPopInfo::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
