#pragma once
// The menu scene's controller: the title and the play button on a first visit, the pop-up with
// the level selection and the upgrade tabs, the coin counter (a tap opens the store), the
// settings pop-up and the more-games icon. Choosing a level and pressing play loads "Game". A back
// request closes what shows over the menu, newest first, and quits the program when nothing does.
#include <optional>
#include <string>
#include <vector>

#include "core/ISceneStarter.h"
#include "core/ZEvent.h"
#include "engine/AppEvents.h"
#include "engine/Component.h"
#include "records/KCIceCreamLevelBundleModel.h"
#include "records/KuvCookIceCreamGameConfig.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine
namespace Zelmo::Core {
class ZEngine;
}
namespace Kuv {
class ISceneAudioController;
class KCICHudCoins;
class KuvIconMoreGames;
class KuvSceneLoader;
}  // namespace Kuv

namespace Kuv::Cook::IceCream {

class KCICMenuTitle;
class KCICSettings;
class KCICStore;
class KCICSystem;
class KTWMenuBtnPlay;
class KTWMenuPopInfo;
class KTWMenuPopInfoLevelItem;

class KTWMenuController : public engine::Component, public virtual Zelmo::Core::ISceneController {
 public:
  static constexpr const char* kGameScene = "Game";

  const KuvCookIceCreamGameConfig* gameConfig = nullptr;  // designer-set; none: the game data's
  engine::Camera* renderCamera = nullptr;                 // designer-set
  KTWMenuPopInfo* popInfo = nullptr;                      // designer-set
  KCICMenuTitle* title = nullptr;                         // designer-set
  KTWMenuBtnPlay* btnPlay = nullptr;                      // designer-set
  KCICHudCoins* hudCoins = nullptr;                       // designer-set
  KCICSettings* popSettings = nullptr;                    // designer-set
  KCICSettings* popParents = nullptr;                     // designer-set: the parents' corner
  KuvIconMoreGames* moreGames = nullptr;                  // designer-set
  std::vector<engine::SceneObject*> localeRoots;          // designer-set: their labels follow the language

  void InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) override;

  Zelmo::Core::ISceneStarter* SceneStarter() const { return _sceneStarter; }
  KCICSystem* Sys() const { return _sys; }
  Zelmo::Core::ZEngine* Engine() const;
  const KuvCookIceCreamGameConfig& GameConfig() const;
  const std::optional<KCIceCreamLevelBundleModel>& CurSelectedLevel() const { return _curSelectedLevel; }

  void TapPlay();
  void HidePopInfo();
  void TapStore();
  // The settings' grown-ups button: past the gate, the parents' corner takes the settings' place.
  void OpenParentsCorner();
  void SelectLevel(const KTWMenuPopInfoLevelItem& levelItem);
  void SelectLevel(const KCIceCreamLevelBundleModel& level) { _curSelectedLevel = level; }
  // Stores the chosen level and loads the game; nothing without a chosen unlocked level or while
  // a scene change is under way.
  void ToGameScene();
  void ToScene(const std::string& sceneId);
  // Title, then "pop" and the play button, then "ding_ding".
  void AnimateTitle();

 private:
  void PlaySfx(const std::string& name);

  Zelmo::Core::ISceneStarter* _sceneStarter = nullptr;
  KCICSystem* _sys = nullptr;
  std::optional<KCIceCreamLevelBundleModel> _curSelectedLevel;
  KCICStore* _store = nullptr;
  ISceneAudioController* _sfx = nullptr;
  KuvSceneLoader* _sceneLoader = nullptr;
  Zelmo::Generic::ZSubscriptions _subscriptions;
  // The scene's first handler: a back request that nothing shown over the menu answers quits.
  engine::ScopedBackHandler _quitOnBack;
};

}  // namespace Kuv::Cook::IceCream
