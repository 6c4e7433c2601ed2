/*
 * Wraps the playing of a level in its banner, pause, tutorial and end screens. The scene's start
 * signal brings up the objective banner, whose callback starts the game; the game-over value later
 * leads to a log line, a sound, the payment of a win and the end screen. Back requests and a lost
 * focus both ask IsInPlay before they touch the pause screen, and leaving the level goes through
 * KTWSceneChange.
 */
#include "app/KCICGameController.h"

#include "app/KCICGameTutorial.h"
#include "app/KCICScreenEnd.h"
#include "app/KCICScreenPause.h"
#include "app/KTWIceCreamObjective.h"
#include "app/KTWSceneChange.h"
#include "core/Print.h"
#include "core/ZEngine.h"
#include "engine/AppEvents.h"
#include "engine/CanvasGroup.h"
#include "engine/World.h"
#include "ui/KuvSceneLoader.h"

namespace Kuv::Cook::IceCream {
namespace {

// Null when there is no engine or it has no scene loader, so a caller that dereferences the result
// must check it first.
KuvSceneLoader* SceneLoader() {
  auto* engineObject = Zelmo::Core::ZEngine::Instance();
  return engineObject ? engineObject->GetSystem<KuvSceneLoader>(false) : nullptr;
}

}  // namespace

void KCICGameController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  KuvCookIceCreamController::InitSceneController(sceneStarter);
  _shellSubscriptions +=
      sceneStarter.OnStartSceneController().Add([this](Zelmo::Core::ISceneStarter&) { OnSceneStart(); });
  _shellSubscriptions += IsGameOver().Subscribe([this](const bool& over) { OnGameOver(over); });
  if (screenEnd) screenEnd->Init(*this);
  if (screenObjective) screenObjective->Init(*this, CurLevel());
  if (screenPause) {
    screenPause->Init(*this);
    // Only the change to paused is answered here; a change back to false leaves the pause screen
    // alone.
    _shellSubscriptions += IsPaused().Subscribe([this](const bool& paused) {
      if (paused) screenPause->Show(true);
    });
  }
  engine::AppEvents& app = Object().GetWorld().GetAppEvents();
  _backHandler = app.AddBackHandler([this] { return AnswerBack(); });
  _focusListener = app.onFocusChanged.AddListener([this](bool focused) { OnFocusChanged(focused); });
  // Last, so that the tutorials see the stations and the screens set up.
  if (gameTutorial) gameTutorial->Init(*this);
}

void KCICGameController::OnDestroy() {
  engine::AppEvents& app = Object().GetWorld().GetAppEvents();
  // Both callbacks capture this, so they are taken off the world's events by the ids kept at
  // set-up; left there, they would call a destroyed controller.
  app.RemoveBackHandler(_backHandler);
  app.onFocusChanged.RemoveListener(_focusListener);
  KuvCookIceCreamController::OnDestroy();
}

bool KCICGameController::AnswerBack() {
  KuvSceneLoader* loader = SceneLoader();
  // A change already under way swallows the request, so a second press can't pause the level or
  // ask for the menu again.
  if (loader && KTWSceneChange::IsUnderWay(*loader)) return true;
  if (IsGameOver().Value()) {
    BackOut();
  } else if (IsInPlay()) {
    // IsInPlay has already made sure that screenPause is set. A paused level still counts as in
    // play, which is what lets the same key close the screen again.
    screenPause->Show(!screenPause->IsShown());
  }
  return true;
}

bool KCICGameController::IsInPlay() const {
  return screenPause && !IsGameCompleteOrOver() && !(screenObjective && screenObjective->IsShowing());
}

void KCICGameController::OnFocusChanged(bool focused) {
  // Getting the focus back does not resume; the player has to close the pause screen.
  if (!focused && IsInPlay()) screenPause->Show(true);
}

void KCICGameController::OnSceneStart() {
  // With no banner in the scene there is nothing to wait for, and the clock starts at once.
  if (!screenObjective) return StartGame();
  screenObjective->Show([this] { StartGame(); });
}

void KCICGameController::SetNextLevel() {
  // The step to the next level sits in the callback handed to the scene change, not ahead of it,
  // so asking for the change does not move the level by itself.
  OnSceneChange(KTWSceneChange::Load(SceneLoader(), "Game", [this] {
    if (DataProvider()) DataProvider()->SetNextLevel();
  }));
}

void KCICGameController::Restart() { OnSceneChange(KTWSceneChange::Restart(SceneLoader())); }

void KCICGameController::BackOut() { OnSceneChange(KTWSceneChange::Load(SceneLoader(), "Menu")); }

// The end screen's buttons answer with a tap once their change is under way.
void KCICGameController::OnSceneChange(bool accepted) {
  if (accepted) PlaySfx("tap");
}

// With 3 of 5 served and 40 coins, a win reads as the level's title followed by " won: served 3/5,
// coins 40". A loss ends with the violation as a number and its reason in brackets.
std::string KCICGameController::EndingText() const {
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
  // Copied before the payment, so the end screen gets the same EarnedCoins that
  // SetCompleteCurLevel was given.
  KuvCookEndingWinStatus win = WinStatus();
  if (DataProvider()) DataProvider()->SetCompleteCurLevel(win.EarnedCoins);
  if (screenEnd) screenEnd->Show(win);
}

}  // namespace Kuv::Cook::IceCream
