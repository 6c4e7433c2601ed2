#pragma once
// The game scene's controller: it runs the level and adds the app's shell around it. The objective
// banner drops in once no advert covers the screen, and the level's clock starts when it has
// left; at the end it plays the ending's sound, pays a win and shows the end screen, whose buttons
// lead to the next level, a replay or the menu, each counting a play.
#include "level/KuvCookIceCreamController.h"

namespace engine {
class Text;
}
namespace Zelmo::Ads {
class ZAdSystem;
}
namespace Kuv {
class KuvSceneLoader;
}

namespace Kuv::Cook::IceCream {

class KCICBreakTime;
class KCICSystem;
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
  engine::Text* txtLevel = nullptr;  // designer-set: the HUD's level label
  KCICGameTutorial* gameTutorial = nullptr;

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;
  // The next level, or the menu after the last one; counts a play.
  void SetNextLevel() override;
  // The level again; counts a play.
  void Restart() override;
  // The menu; counts a play except on the web player.
  void BackOut() override;
  // A boy or a girl, with chance one half each.
  CharacterBuilding::CharacterModel GetCharacterModel() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // Plays "tap", counts a play when tryShowAds (which may show an interstitial or ask for a
  // review), then loads the scene behind the scene loader's cover. The first request wins: false,
  // and nothing done, while a change is under way.
  bool ChangeScene(const std::string& id, bool tryShowAds);
  // Until an advert shown over the scene has closed, the banner and the level's clock wait.
  bool IsWaitingForAdvert() const { return _startPending; }

  // The back request (Escape, the Android back key): pauses or resumes play, leaves the end screen
  // for the menu; ignored while the banner runs or a scene change is under way.
  bool AnswerBack();
  // Play that loses the focus pauses, so that nothing drains unseen.
  void OnFocusChanged(bool focused);

  // The ending record as the log shows it.
  std::string EndingText() const;
  // The game data system, once the scene has started.
  KCICSystem* Sys() const { return _sys; }

 private:
  std::string ShownLevelTitle(Zelmo::Core::ZEngine* engineObject) const;
  void OnSceneStart();
  // Shows the banner (which then starts the game) unless an advert still covers the screen.
  void StartWhenUncovered();
  bool IsInPlay() const;
  bool CanChangeScene() const;
  void OnGameOver(bool over);
  void ShowEnding();

  KuvSceneLoader* _sceneLoader = nullptr;
  KCICSystem* _sys = nullptr;
  KCICBreakTime* _breakTime = nullptr;
  Zelmo::Ads::ZAdSystem* _ads = nullptr;
  bool _startPending = false;
  Zelmo::Generic::ZSubscriptions _shellSubscriptions;
  std::uint64_t _backHandler = 0;
  std::uint64_t _focusListener = 0;
};

}  // namespace Kuv::Cook::IceCream
