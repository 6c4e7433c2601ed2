#pragma once
// A set of named screens among its children, shown and hidden one at a time (or stacked), with
// will/did events around every change. Driven by its owner: InitScreenManager once, then
// UpdateScreenManager every frame.
#include <string>
#include <utility>
#include <vector>

#include "core/ZEvent.h"
#include "engine/Component.h"

namespace Zelmo::Core {
class ISceneStarter;
}

namespace Zelmo::UI {

class ZScreen;

class ZScreenManager : public engine::Component {
 public:
  enum class ShowState { WillShow = 0, DidShow = 1 };
  enum class HideState { WillHide = 0, DidHide = 1 };

  struct ShowEv {
    std::string ScreenId;
    ShowState State;
    bool IsWillShow() const { return State == ShowState::WillShow; }
    bool IsDidShow() const { return State == ShowState::DidShow; }
  };
  struct HideEv {
    std::string ScreenId;
    HideState State;
    bool IsWillHide() const { return State == HideState::WillHide; }
    bool IsDidHide() const { return State == HideState::DidHide; }
  };

  // Objects among its children that the manager sets up and advances with its screens.
  class IScreenObject {
   public:
    virtual ~IScreenObject() = default;
    virtual void InitScreenObject(ZScreenManager& controller) = 0;
    virtual void UpdateScreenObject(float dt) = 0;
  };

  Generic::ZEvent<const ShowEv&> OnShow;
  Generic::ZEvent<const HideEv&> OnHide;
  bool isStackable = false;              // designer-set: screens may be shown over each other
  std::string onShowTweenId = "onshow";  // names of show and hide animations screens may use
  std::string onHideTweenId = "onhide";

  // Gathers its screens and screen objects (inactive ones too), shows the default screens and
  // hides the others.
  void InitScreenManager(Core::ISceneStarter* sceneStarter);
  void UpdateScreenManager(float dt);

  // Each does nothing (false) while a screen is transitioning or when no screen has the id.
  void ShowScreen(const std::string& screenId, bool flag) { SwitchView(screenId, flag); }
  void ShowScreen(const std::string& screenId) { SwitchView(screenId, true); }
  void HideScreen(const std::string& screenId) { SwitchView(screenId, false); }
  // True when the screen was shown or hidden.
  bool SwitchView(const std::string& viewId, bool flag);

  bool IsTransitioning() const;
  ZScreen* GetScreen(const std::string& screenId) const;
  // The screens shown, in the order shown.
  const std::vector<ZScreen*>& Showings() const { return _showings; }

 private:
  bool TryShow(ZScreen& screen, bool flag);
  void ShowView(ZScreen& screen, bool flag);

  std::vector<std::pair<std::string, ZScreen*>> _screens;  // by id, in insertion order
  std::vector<ZScreen*> _showings;
  std::vector<IScreenObject*> _screenObjects;
};

}  // namespace Zelmo::UI
