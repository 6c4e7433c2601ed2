#pragma once
// The game scene's controller: it runs the level and adds the app's shell around it. The level's
// clock starts once the objective banner has left; at the end it plays the ending's sound, pays a win and shows the end
// screen, whose buttons lead to the next level, a replay or the menu.
#include "game/KuvCookIceCreamController.h"

namespace Kuv::Cook::IceCream {

class KCICScreenEnd;
class KTWIceCreamObjective;

class KCICGameController : public KuvCookIceCreamController {
 public:
  // designer-set
  KCICScreenEnd* screenEnd = nullptr;
  KTWIceCreamObjective* screenObjective = nullptr;

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  void SetNextLevel() override;
  void Restart() override;
  void BackOut() override;

  // The ending record as the log shows it.
  std::string EndingText() const;

 private:
  void OnSceneStart();
  void OnGameOver(bool over);
  void ShowEnding();
  void OnSceneChange(bool accepted);

  Zelmo::Generic::ZSubscriptions _shellSubscriptions;
};

}  // namespace Kuv::Cook::IceCream
