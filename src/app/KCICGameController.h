#pragma once
// The game scene's controller: it runs the level and adds the app's shell around it. The level's
// clock starts once the objective banner has left; at the end it plays the ending's sound, pays a win and shows the end
// screen, whose buttons lead to the next level, a replay or the menu.
#include "game/KuvCookIceCreamController.h"

namespace Kuv::Cook::IceCream {

class KCICScreenEnd;
class KCICScreenPause;
class KTWIceCreamObjective;
class KCICGameTutorial;

class KCICGameController : public KuvCookIceCreamController {
 public:
  // designer-set
  KCICScreenEnd* screenEnd = nullptr;
  KCICScreenPause* screenPause = nullptr;
  KTWIceCreamObjective* screenObjective = nullptr;
  KCICGameTutorial* gameTutorial = nullptr;

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  void SetNextLevel() override;
  void Restart() override;
  void BackOut() override;
  void OnDestroy() override;

  // The back request (Escape, the Android back key): pauses or resumes play, leaves the end screen
  // for the menu; ignored while the banner runs or a scene change is under way.
  bool AnswerBack();
  // Play that loses the focus pauses, so that nothing drains unseen.
  void OnFocusChanged(bool focused);

  // The ending record as the log shows it.
  std::string EndingText() const;

 private:
  void OnSceneStart();
  bool IsInPlay() const;
  void OnGameOver(bool over);
  void ShowEnding();
  void OnSceneChange(bool accepted);

  Zelmo::Generic::ZSubscriptions _shellSubscriptions;
  std::uint64_t _backHandler = 0;
  std::uint64_t _focusListener = 0;
};

}  // namespace Kuv::Cook::IceCream
