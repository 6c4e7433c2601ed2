#pragma once
// A system that forwards alert requests (a title, a text, yes and no actions) to whatever view of
// the current scene listens. Listeners of a scene are dropped when the next scene loads.
#include <functional>
#include <string>

#include "core/ISystem.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Prefab.h"

namespace Zelmo::UI {

class ZAlertSystem : public engine::Component, public virtual Core::ISystem {
 public:
  struct ActionOptions {
    std::string Txt;
    std::function<void()> OnTap;
  };
  struct ShowOptions {
    std::string Title;
    std::string Content;
    ActionOptions YesOption;
    ActionOptions NoOption;
  };

  // A template for the engine's system list.
  static engine::Prefab MakePrefab();

  Generic::ZEvent<const ShowOptions&> OnShow;
  Generic::ZEvent<> OnHide;

  // Keeps the options and raises OnShow with them.
  virtual void Show(ShowOptions options);
  // Raises OnHide (views call it once an action was chosen).
  virtual void Hide();
  const ShowOptions& CurShowOptions() const { return _curShowOptions; }

  void StartSystem(Core::ZEngine& gameEngine) override;

 protected:
  ShowOptions _curShowOptions;

 private:
  Generic::ZScopedSubscription _onChangeScene;
};

}  // namespace Zelmo::UI
