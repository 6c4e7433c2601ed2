/*
 * Prepares an ending panel by translating its texts, speaking the result and keeping the
 * controller that the buttons call. Until Init has stored that controller, NextLevel, Restart and
 * BackOut do nothing.
 */
#include "app/play/KTWEndingBase.h"

#include "cook/IKuvCookGameController.h"
#include "core/ZEngine.h"
#include "level/KuvCookIceCreamController.h"
#include "locale/KuvLocaleText.h"
#include "locale/LocaleKeys.h"
#include "locale/ZLocaleSystem.h"

namespace Kuv::Cook::IceCream {

void KTWEndingBase::Init(IKuvCookGameController& gc, const KCICEndingStat& stat) {
  _gc = &gc;
  // The panel's written words (its title, the advert's mark) in the player's language.
  if (auto* engineObject = gc.Engine())
    if (auto* locale = engineObject->GetSystem<Zelmo::ZLocaleSystem>(false))
      KuvLocaleText::InitLocaleTexts(Object(), *locale);
  // get_if returns null for a win, so Violation is read only from a loss; its reason key follows
  // the fail line in the same list.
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
