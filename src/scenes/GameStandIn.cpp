/*
 * Links the end of a level to the end screen and the screen's choices to scene changes. The
 * game-over flag leads to a log line and then to the screen; the three navigation overrides go
 * through the scene loader and share one tap sound.
 */
#include "scenes/GameStandIn.h"

#include "app/KCICScreenEnd.h"
#include "app/KTWSceneChange.h"
#include "core/Print.h"
#include "core/ZEngine.h"
#include "engine/CanvasGroup.h"
#include "scenes/Menu.h"
#include "ui/KuvSceneLoader.h"

namespace scenes {
namespace {

// Null when the engine or the loader is missing; the result is passed on unchecked to the
// scene-change calls.
Kuv::KuvSceneLoader* SceneLoader() {
  auto* engineObject = Zelmo::Core::ZEngine::Instance();
  return engineObject ? engineObject->GetSystem<Kuv::KuvSceneLoader>(false) : nullptr;
}

}  // namespace

void GameStandInController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  KuvCookIceCreamController::InitSceneController(sceneStarter);
  // Both subscriptions capture this and are kept in the member, so they belong to this controller.
  _standInSubscriptions +=
      sceneStarter.OnStartSceneController().Add([this](Zelmo::Core::ISceneStarter&) { StartGame(); });
  _standInSubscriptions += IsGameOver().Subscribe([this](const bool& over) { OnGameOver(over); });
  if (screenEnd) screenEnd->Init(*this);
}

void GameStandInController::SetNextLevel() {
  // The level advances inside the callback, whose timing is left to Load, and the provider is
  // looked up again when it runs.
  OnSceneChange(Kuv::Cook::IceCream::KTWSceneChange::Load(SceneLoader(), "Game", [this] {
    if (DataProvider()) DataProvider()->SetNextLevel();
  }));
}

void GameStandInController::Restart() { OnSceneChange(Kuv::Cook::IceCream::KTWSceneChange::Restart(SceneLoader())); }

void GameStandInController::BackOut() {
  OnSceneChange(Kuv::Cook::IceCream::KTWSceneChange::Load(SceneLoader(), kMenu));
}

// The end screen's buttons answer with a tap once their change is under way.
void GameStandInController::OnSceneChange(bool accepted) {
  if (accepted) PlaySfx("tap");
}

// With 8 of 10 served and 120 coins, the line reads as the level title followed by "won: served
// 8/10, coins 120".
std::string GameStandInController::EndingText() const {
  auto serve = [](const Kuv::Cook::KuvCookEndingStatus& s) {
    return " served " + std::to_string(s.CurServeValue) + "/" + std::to_string(s.MaxServeValue);
  };
  if (IsWin()) {
    Kuv::Cook::KuvCookEndingWinStatus win = WinStatus();
    return LevelTitle() + " won:" + serve(win) + ", coins " + std::to_string(win.EarnedCoins);
  }
  Kuv::Cook::KuvCookEndingLoseStatus lose = LoseStatus();
  return LevelTitle() + " lost:" + serve(lose) + ", violation " + std::to_string(static_cast<int>(lose.Violation)) +
         " (" + lose.Reason + ")";
}

void GameStandInController::OnGameOver(bool over) {
  // The flag going back to false is not an ending.
  if (!over) return;
  Zelmo::Print::Info(EndingText());
  ShowEnding();
}

// A win is paid before the screen shows: it counts the total up from what it was before the pay.
void GameStandInController::ShowEnding() {
  if (!screenEnd) return;
  // A loss leaves here, before any payment.
  if (!IsWin()) return screenEnd->Show(LoseStatus());
  Kuv::Cook::KuvCookEndingWinStatus win = WinStatus();
  if (DataProvider()) DataProvider()->SetCompleteCurLevel(win.EarnedCoins);
  screenEnd->Show(win);
}

}  // namespace scenes
