#pragma once
// The play-time reminder at work, a system: it counts the seconds a level is played (not the
// menu, not a pause) into the comfort settings, and once the day's time set by a grown-up is
// reached it lets the level under way finish, then shows a friendly break screen over every
// scene: a sleepy moon, a few words and a spoken line, no penalty. The screen stays until the
// next day or until a grown-up passes the gate from its lock button.
//
// List it after KCICComfort and KuvParentalGate in the engine's systems.
#include <functional>
#include <string>

#include "core/ISystem.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "ui/KuvVoiceOver.h"

namespace Kuv {
class KuvParentalGate;
}
namespace Kuv::Cook {
class IKuvCookGameController;
}

namespace Kuv::Cook::IceCream {

class KCICComfort;

class KCICBreakTime : public engine::Component, public Zelmo::Core::ISystem {
 public:
  // How long the end of the last level shows before the break screen comes over it.
  static constexpr float kAfterLevelSeconds = 2;

  static engine::Prefab MakePrefab();
  // The local calendar day as YYYY-MM-DD.
  static std::string LocalDay();

  // The day it is; tests set their own clock.
  std::function<std::string()> today = LocalDay;

  // The game scene's controller while a level is on screen (nullptr when it goes).
  void Watch(IKuvCookGameController* level) { _level = level; }
  void Unwatch(const IKuvCookGameController* level) {
    if (_level == level) _level = nullptr;
  }
  bool IsShowing() const;
  // Bound to the break screen's lock button: past the gate, play goes on.
  void AskGrownUp();

  void InitSystem() override;
  void StartSystem(Zelmo::Core::ZEngine& gameEngine) override;
  void UpdateSystem(float dt) override;

 private:
  void Show(bool flag);

  KCICComfort* _comfort = nullptr;
  KuvParentalGate* _gate = nullptr;
  IKuvCookGameController* _level = nullptr;
  engine::SceneObject* _overlay = nullptr;
  float _sinceLevelEnd = 0;
  KuvVoiceOver _voice;
  engine::ScopedBackHandler _back;  // a back request leaves the app, as from the menu
};

}  // namespace Kuv::Cook::IceCream
