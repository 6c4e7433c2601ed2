/*
 * Tracks which child screens are shown and raises events around each change. Init registers
 * screens by id and gives them their starting state; later requests pass from SwitchView through
 * TryShow, which may refuse, to ShowView, which raises the events and updates _showings. A
 * screen's SetShow decides when the did event fires, by running the callback it is given.
 */
#include "ui/ZScreenManager.h"

#include <algorithm>

#include "core/Print.h"
#include "engine/SceneObject.h"
#include "ui/ZScreen.h"

namespace Zelmo::UI {

void ZScreenManager::InitScreenManager(Core::ISceneStarter* sceneStarter) {
  for (ZScreen* screen : Object().GetComponentsInChildren<ZScreen>(true)) {
    screen->InitScreen(sceneStarter, *this);
    if (GetScreen(screen->id)) {
      Print::Warn("ZScreenManager: two screens have the id", screen->id, "; the first one is used");
      continue;
    }
    _screens.emplace_back(screen->id, screen);
  }
  for (IScreenObject* object : Object().GetComponentsInChildren<IScreenObject>(true))
    if (std::find(_screenObjects.begin(), _screenObjects.end(), object) == _screenObjects.end()) {
      object->InitScreenObject(*this);
      _screenObjects.push_back(object);
    }
  for (auto& [id, screen] : _screens) {
    if (screen->isDefault) {
      // Calls ShowView directly because TryShow would refuse a screen whose object is already
      // active, leaving it out of _showings.
      ShowView(*screen, true);
    } else {
      screen->Object().SetActive(false);
    }
  }
}

void ZScreenManager::UpdateScreenManager(float dt) {
  for (IScreenObject* object : _screenObjects) object->UpdateScreenObject(dt);
  for (auto& [id, screen] : _screens) screen->UpdateScreen(dt);
}

bool ZScreenManager::SwitchView(const std::string& viewId, bool flag) {
  if (IsTransitioning()) return false;
  ZScreen* screen = GetScreen(viewId);
  return screen && TryShow(*screen, flag);
}

bool ZScreenManager::IsTransitioning() const {
  return std::any_of(_screens.begin(), _screens.end(), [](auto& s) { return s.second->IsTransitioning(); });
}

ZScreen* ZScreenManager::GetScreen(const std::string& screenId) const {
  for (auto& [id, screen] : _screens)
    if (id == screenId) return screen;
  return nullptr;
}

bool ZScreenManager::TryShow(ZScreen& screen, bool flag) {
  if (flag == screen.Object().ActiveSelf()) return false;
  if (IsTransitioning() && !isStackable) return false;
  // With A shown, asking for B hides A first; with the default SetShow the events run WillHide A,
  // DidHide A, WillShow B, DidShow B.
  if (flag && !isStackable && !_showings.empty()) ShowView(*_showings.back(), false);
  ShowView(screen, flag);
  return true;
}

void ZScreenManager::ShowView(ZScreen& screen, bool flag) {
  std::string id = screen.id;
  if (flag) {
    OnShow.Invoke({id, ShowState::WillShow});
    // id is captured by copy because an animating screen may run this after ShowView has returned.
    // The default SetShow runs it before the push_back below, so a DidShow listener does not yet
    // find the screen in Showings().
    screen.SetShow(true, [this, id] { OnShow.Invoke({id, ShowState::DidShow}); });
    _showings.push_back(&screen);
  } else {
    OnHide.Invoke({id, HideState::WillHide});
    screen.SetShow(false, [this, id] { OnHide.Invoke({id, HideState::DidHide}); });
    std::erase(_showings, &screen);
  }
}

}  // namespace Zelmo::UI
