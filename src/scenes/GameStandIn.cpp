#include "scenes/GameStandIn.h"

#include "core/Print.h"

namespace scenes {

void GameStandInController::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  KuvCookIceCreamController::InitSceneController(sceneStarter);
  _standInSubscriptions +=
      sceneStarter.OnStartSceneController().Add([this](Zelmo::Core::ISceneStarter&) { StartGame(); });
  _standInSubscriptions += IsGameOver().Subscribe([this](const bool& over) { OnGameOver(over); });
}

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
  if (over) Zelmo::Print::Info(EndingText());
}

}  // namespace scenes
