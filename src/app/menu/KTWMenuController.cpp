/*
 * Ties the menu's parts together: set-up hands the systems and this controller to the title,
 * button, pop-ups and coin display, then shows either the level list or the title's entry. Play
 * opens the level list; a level is first kept by SelectLevel and then started by ToGameScene,
 * which loads the game scene. Engine, systems and widgets may each be absent, so most steps check
 * for them.
 */
#include "app/menu/KTWMenuController.h"

#include "app/menu/KCICMenuTitle.h"
#include "app/menu/KTWMenuBtnPlay.h"
#include "app/menu/KTWMenuPopInfo.h"
#include "app/menu/KTWMenuPopInfoLevels.h"
#include "app/settings/KCICSettings.h"
#include "app/store/KCICStore.h"
#include "app/widgets/KTWHudCollectibleBase.h"
#include "app/widgets/KTWSceneChange.h"
#include "audio/ISceneAudioController.h"
#include "core/ZEngine.h"
#include "engine/World.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICSystem.h"
#include "services/KuvIconMoreGames.h"
#include "services/KuvParentalGate.h"
#include "ui/KuvSceneLoader.h"

namespace Kuv::Cook::IceCream {

void KTWMenuController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  _sceneStarter = &sceneStarter;
  engine::AppEvents& app = GetWorld().GetAppEvents();
  // Registered ahead of the early returns below, so that back quits the app even when the engine
  // or KCICSystem is not there.
  _quitOnBack.Set(app, [&app] {
    app.RequestQuit();
    return true;
  });
  _sfx = sceneStarter.RequireController<ISceneAudioController>();
  Zelmo::Core::ZEngine* engine = sceneStarter.Engine();
  if (!engine) return;
  _sys = engine->RequireSystem<KCICSystem>();
  _store = engine->RequireSystem<KCICStore>();
  _sceneLoader = engine->RequireSystem<KuvSceneLoader>();
  if (!_sys) return;
  if (auto* locale = engine->GetSystem<Zelmo::ZLocaleSystem>(false)) {
    for (engine::SceneObject* root : localeRoots) KuvLocaleText::InitLocaleTexts(*root, *locale);
  }
  if (btnPlay) btnPlay->Init(*this);
  if (title) title->Init(renderCamera);
  if (popInfo) popInfo->Init(*this, _sys->BundleLevels());
  if (popSettings) popSettings->Init(sceneStarter, renderCamera);
  if (popParents) popParents->Init(sceneStarter, renderCamera);
  if (hudCoins) {
    hudCoins->Init(*engine, _sys->Coins());
    _subscriptions += hudCoins->OnTap.Add([this] { TapStore(); });
  }
  // The flag is set on the way into a level, so a player coming back lands on the level list. The
  // play button, hidden by its Init, then stays hidden until HidePopInfo runs the title's entry.
  if (_sys->HasBeenToMainMenu && popInfo)
    popInfo->Show();
  else
    AnimateTitle();
  // With nothing to promote the icon stays hidden rather than showing an empty frame.
  if (moreGames) {
    moreGames->Init(sceneStarter);
    if (!moreGames->models.empty()) moreGames->Show(true);
  }
}

Zelmo::Core::ZEngine* KTWMenuController::Engine() const { return _sceneStarter ? _sceneStarter->Engine() : nullptr; }

const KuvCookIceCreamGameConfig& KTWMenuController::GameConfig() const {
  // Static because the method returns a reference, which must outlive the call. The controller's
  // own gameConfig wins over the system's, and this default serves when neither is there.
  static const KuvCookIceCreamGameConfig kNone;
  if (gameConfig) return *gameConfig;
  return _sys ? _sys->iceCreamConfig : kNone;
}

void KTWMenuController::TapPlay() {
  PlaySfx("tap");
  if (popInfo) popInfo->Show();
}

// Leaves popInfo itself alone: it only plays the tap and brings the title and the play button in
// again.
void KTWMenuController::HidePopInfo() {
  PlaySfx("tap");
  AnimateTitle();
}

void KTWMenuController::OpenParentsCorner() {
  Zelmo::Core::ZEngine* engineObject = Engine();
  auto* gate = engineObject ? engineObject->GetSystem<KuvParentalGate>(false) : nullptr;
  if (!gate || !popParents) return;
  gate->Ask([this] {
    // The settings give way first, so the two pop-ups don't lie open over each other.
    if (popSettings && popSettings->Object().ActiveSelf()) popSettings->Hide();
    popParents->Show();
  });
}

void KTWMenuController::TapStore() {
  if (_store) _store->Show(true);
}

void KTWMenuController::SelectLevel(const KTWMenuPopInfoLevelItem& levelItem) { _curSelectedLevel = levelItem.Model(); }

void KTWMenuController::ToGameScene() {
  if (!_sys || !_curSelectedLevel || !_curSelectedLevel->IsUnlocked()) return;
  // Copied now, so a later SelectLevel can't change which level the callback sets.
  const int idx = _curSelectedLevel->Idx;
  const bool leaving = KTWSceneChange::Load(_sceneLoader, kGameScene, [this, idx] {
    _sys->SetCurLevelIdx(idx);
    _sys->HasBeenToMainMenu = true;
  });
  // The tap sounds only for a change that was accepted; a refused one stays silent.
  if (leaving) PlaySfx("tap");
}

void KTWMenuController::ToScene(const std::string& sceneId) {
  if (KTWSceneChange::Load(_sceneLoader, sceneId)) PlaySfx("tap");
}

void KTWMenuController::AnimateTitle() {
  // Turns the button transparent before the title moves, so one left from an earlier entry doesn't
  // stand there during the drop.
  if (btnPlay) btnPlay->ResetAnimation();
  if (!title) return;
  // The button waits for the title to land: 0.2 + 0.4 seconds for the title and 0.1 + 0.2 for the
  // button make Play ready after about 0.9 seconds.
  title->Animate([this] {
    PlaySfx("pop");
    if (btnPlay) btnPlay->Animate([this] { PlaySfx("ding_ding"); });
  });
}

void KTWMenuController::PlaySfx(const std::string& name) {
  if (_sfx) _sfx->Play(name);
}

}  // namespace Kuv::Cook::IceCream
