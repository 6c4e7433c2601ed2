#pragma once
// The game scene's controller until the app shell brings the banner, pause and end screen: it
// starts the level when the scene starts and logs the ending record of the level without saving.
#include "game/KuvCookIceCreamController.h"

namespace scenes {

class GameStandInController : public Kuv::Cook::KuvCookIceCreamController {
 public:
  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;

  // The ending record as the log shows it.
  std::string EndingText() const;

 private:
  void OnGameOver(bool over);

  Zelmo::Generic::ZSubscriptions _standInSubscriptions;
};

}  // namespace scenes
