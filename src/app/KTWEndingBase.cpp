/*
 * Speaks the level's result when a panel is set up and passes its button presses to the game
 * controller; a press before Init does nothing.
 */
#include "app/KTWEndingBase.h"

#include "cook/IKuvCookGameController.h"
#include "game/KuvCookIceCreamController.h"
#include "locale/LocaleKeys.h"

namespace Kuv::Cook::IceCream {

void KTWEndingBase::Init(IKuvCookGameController& gc, const KCICEndingStat& stat) {
  _gc = &gc;
  // The variant holds either a win or a loss, so a null pointer here means a win.
  if (const auto* lose = std::get_if<KuvCookEndingLoseStatus>(&stat))
    _voice.Say({std::string(Zelmo::LocaleKeys::EndingFail), KuvCookIceCreamController::FailReasonKey(lose->Violation)});
  else
    _voice.Say({std::string(Zelmo::LocaleKeys::EndingClear)});
}

void KTWEndingBase::NextLevel() {
  if (_gc) _gc->SetNextLevel();
}

void KTWEndingBase::Restart() {
  if (_gc) _gc->Restart();
}

void KTWEndingBase::BackOut() {
  if (_gc) _gc->BackOut();
}

}  // namespace Kuv::Cook::IceCream
