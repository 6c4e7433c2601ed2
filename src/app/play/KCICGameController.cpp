/*
 * Ties the level's controller to the engine's systems, the screens and the app's events.
 * InitSceneController looks up the systems and hooks everything up; the scene's start then passes
 * through _startPending, which Update retries until no advert is in the way, and the end of the
 * game leads to ShowEnding. The ways out of the scene meet in ChangeScene, and CanChangeScene
 * keeps a second request from acting. OnDestroy takes back the hooks that are held by id.
 */
#include "app/play/KCICGameController.h"

#include "app/play/KCICBreakTime.h"
#include "app/play/KCICGameTutorial.h"
#include "app/play/KCICScreenEnd.h"
#include "app/play/KCICScreenPause.h"
#include "app/play/KTWIceCreamObjective.h"
#include "app/widgets/KCICObjectiveText.h"
#include "app/widgets/KTWSceneChange.h"
#include "cook/KCICShopLooks.h"
#include "core/Print.h"
#include "core/ZEngine.h"
#include "engine/AppEvents.h"
#include "engine/CanvasGroup.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/ZLocaleSystem.h"
#include "progress/KCICConstants.h"
#include "progress/KCICSystem.h"
#include "services/KuvReviewSystem.h"
#include "services/ZAdSystem.h"
#include "ui/KuvSceneLoader.h"

namespace Kuv::Cook::IceCream {

// The plaque's short title in the player's language; the untranslated one where no locale runs.
std::string KCICGameController::ShownLevelTitle(Zelmo::Core::ZEngine* engineObject) const {
  auto* locale = engineObject ? engineObject->GetSystem<Zelmo::ZLocaleSystem>(false) : nullptr;
  // The index counts from 0 and the shown level from 1, so index 0 asks for the title of level 1.
  return locale ? KCICObjectiveText::LevelTitleShort(CurLevelIdx() + 1, *locale) : LevelTitleAbbr();
}

void KCICGameController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  KuvCookIceCreamController::InitSceneController(sceneStarter);
  // Without an engine these pointers stay null. No advert then holds back the start, but
  // CanChangeScene is false, so neither the back request nor SetNextLevel does anything.
  if (Zelmo::Core::ZEngine* engineObject = sceneStarter.Engine()) {
    _sceneLoader = engineObject->GetSystem<KuvSceneLoader>(false);
    _sys = engineObject->GetSystem<KCICSystem>(false);
    _ads = engineObject->GetSystem<Zelmo::Ads::ZAdSystem>(false);
    _breakTime = engineObject->GetSystem<KCICBreakTime>(false);
    if (_breakTime) _breakTime->Watch(this);
  }
  if (txtLevel) txtLevel->text = ShownLevelTitle(sceneStarter.Engine());
  _shellSubscriptions +=
      sceneStarter.OnStartSceneController().Add([this](Zelmo::Core::ISceneStarter&) { OnSceneStart(); });
  _shellSubscriptions += IsGameOver().Subscribe([this](const bool& over) { OnGameOver(over); });
  if (screenEnd) screenEnd->Init(*this);
  if (screenObjective) {
    screenObjective->Init(*this, CurLevel());
    // The banner's end is what starts the game here; StartWhenUncovered calls StartGame itself
    // only when there is no banner.
    screenObjective->OnDone = [this] { StartGame(); };
  }
  if (screenPause) {
    screenPause->Init(*this);
    _shellSubscriptions += IsPaused().Subscribe([this](const bool& paused) {
      if (paused) screenPause->Show(true);
    });
  }
  engine::AppEvents& app = Object().GetWorld().GetAppEvents();
  // Both handlers capture this, so their ids are kept for OnDestroy to remove them; otherwise the
  // app's events could call a destroyed controller.
  _backHandler = app.AddBackHandler([this] { return AnswerBack(); });
  _focusListener = app.onFocusChanged.AddListener([this](bool focused) { OnFocusChanged(focused); });
  // Last, so that the tutorials see the stations and the screens set up.
  if (gameTutorial) gameTutorial->Init(*this);
}

void KCICGameController::OnDestroy() {
  engine::AppEvents& app = Object().GetWorld().GetAppEvents();
  app.RemoveBackHandler(_backHandler);
  app.onFocusChanged.RemoveListener(_focusListener);
  // When the app closes the engine's systems go first (destroyed, not yet freed).
  if (_breakTime && !_breakTime->IsDestroyed()) _breakTime->Unwatch(this);
  KuvCookIceCreamController::OnDestroy();
}

bool KCICGameController::AnswerBack() {
  // An ignored request is answered with true as well, just like one that acted.
  if (!CanChangeScene()) return true;
  if (IsGameOver().Value()) {
    BackOut();
  } else if (IsInPlay()) {
    screenPause->Show(!screenPause->IsShown());
  }
  return true;
}

bool KCICGameController::IsInPlay() const {
  // The test of screenPause also serves AnswerBack and OnFocusChanged, which use the pointer
  // unchecked once this returns true. A missing objective screen counts as a banner that is not
  // showing.
  return screenPause && !IsGameCompleteOrOver() && !(screenObjective && screenObjective->IsShowing());
}

void KCICGameController::OnFocusChanged(bool focused) {
  if (!focused && IsInPlay()) screenPause->Show(true);
}

// The interstitial that a play may bring is shown as the previous scene leaves and outlives it:
// the banner, and with it the level's clock, waits until it has closed.
void KCICGameController::OnSceneStart() {
  // Set before the first try, which clears it again when nothing covers the screen. If an advert
  // does, the flag stays and Update tries once a frame.
  _startPending = true;
  StartWhenUncovered();
}

void KCICGameController::StartWhenUncovered() {
  if (_ads && _ads->IsShowingFullScreen()) return;
  // Cleared before the banner or the game starts, so that Update cannot start either a second
  // time.
  _startPending = false;
  if (!screenObjective) return StartGame();
  screenObjective->Show();
}

void KCICGameController::Update(float dt) {
  if (_startPending) StartWhenUncovered();
  KuvCookIceCreamController::Update(dt);
}

// A missing loader reads as "cannot change", which also keeps the dereference after it valid.
bool KCICGameController::CanChangeScene() const { return _sceneLoader && !KTWSceneChange::IsUnderWay(*_sceneLoader); }

bool KCICGameController::ChangeScene(const std::string& id, bool tryShowAds) {
  return KTWSceneChange::Load(_sceneLoader, id, [this, tryShowAds] {
    PlaySfx(std::string(KCICConstants::SfxTap));
    if (tryShowAds && _sys) _sys->IncrementPlayCounter();
  });
}

// The next level is chosen only when the change can go ahead, so a refused tap changes nothing.
void KCICGameController::SetNextLevel() {
  if (!CanChangeScene()) return;
  // No data provider is treated like having no next level: both lead to the menu.
  const bool next = DataProvider() && DataProvider()->SetNextLevel();
  ChangeScene(std::string(next ? KCICConstants::SceneGame : KCICConstants::SceneMenu), true);
}

void KCICGameController::Restart() { ChangeScene(std::string(KCICConstants::SceneGame), true); }

void KCICGameController::BackOut() {
  const bool web = KuvPlatformChecker(GetWorld().GetResources()).IsWeb();
  ChangeScene(std::string(KCICConstants::SceneMenu), !web);
}

CharacterBuilding::CharacterModel KCICGameController::GetCharacterModel() { return KCICShopLooks::RandomCharModel(); }

std::string KCICGameController::EndingText() const {
  // Takes the base record, so wins and losses share the text. A win with 5 of 5 served and 40
  // coins logs the level title followed by " won: served 5/5, coins 40".
  auto serve = [](const KuvCookEndingStatus& s) {
    return " served " + std::to_string(s.CurServeValue) + "/" + std::to_string(s.MaxServeValue);
  };
  if (IsWin()) {
    KuvCookEndingWinStatus win = WinStatus();
    return LevelTitle() + " won:" + serve(win) + ", coins " + std::to_string(win.EarnedCoins);
  }
  KuvCookEndingLoseStatus lose = LoseStatus();
  return LevelTitle() + " lost:" + serve(lose) + ", violation " + std::to_string(static_cast<int>(lose.Violation)) +
         " (" + lose.Reason + ")";
}

void KCICGameController::OnGameOver(bool over) {
  if (!over) return;
  Zelmo::Print::Info(EndingText());
  ShowEnding();
}

// A win is paid before the screen shows: it counts the total up from what it was before the pay.
void KCICGameController::ShowEnding() {
  if (!IsWin()) {
    PlaySfx("lose");
    if (screenEnd) screenEnd->Show(LoseStatus());
    return;
  }
  PlaySfx("wow");
  // One copy of the record is both paid and shown, so the coins on the end screen are the coins
  // that were paid.
  KuvCookEndingWinStatus win = WinStatus();
  if (DataProvider()) DataProvider()->SetCompleteCurLevel(win.EarnedCoins, win.Stars);
  if (screenEnd) screenEnd->Show(win);
}

}  // namespace Kuv::Cook::IceCream
