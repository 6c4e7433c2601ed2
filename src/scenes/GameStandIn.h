#pragma once
// The game scene's controller until the app shell brings the banner and pause: it starts the
// level when the scene starts, logs the ending record, pays a win and shows the end screen, whose
// buttons lead to the next level, a replay or the menu.
#include "game/KuvCookIceCreamController.h"

namespace Kuv::Cook::IceCream {
class KCICScreenEnd;
}

namespace scenes {

class GameStandInController : public Kuv::Cook::KuvCookIceCreamController {
 public:
  Kuv::Cook::IceCream::KCICScreenEnd* screenEnd = nullptr;  // designer-set

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  void SetNextLevel() override;
  void Restart() override;
  void BackOut() override;

  // The ending record as the log shows it.
  std::string EndingText() const;

 private:
  void OnGameOver(bool over);
  void ShowEnding();
  void OnSceneChange(bool accepted);

  Zelmo::Generic::ZSubscriptions _standInSubscriptions;
};

}  // namespace scenes
