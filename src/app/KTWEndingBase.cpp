#include "app/KTWEndingBase.h"

#include "cook/IKuvCookGameController.h"

namespace Kuv::Cook::IceCream {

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
