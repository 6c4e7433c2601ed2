/*
 * Fills the fail panel from the ending record's lose status and orders its entrance: the buttons
 * start hidden, and the reason box's done callback reveals them, or Init itself when there is no
 * such box.
 */
#include "app/play/KCICEndingFail.h"

#include <algorithm>

#include "app/play/KCICEndingWidgets.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace Kuv::Cook::IceCream {

void KCICEndingFail::Init(IKuvCookGameController& gc, const KCICEndingStat& stat) {
  KTWEndingBase::Init(gc, stat);
  const auto& lose = std::get<KuvCookEndingLoseStatus>(stat);
  if (imgIcReason) imgIcReason->sprite = IconOf(lose.Violation);
  if (txtReason) txtReason->text = lose.Reason;
  // Must come before ShowNavBtns, which may run within this call and needs the resting places
  // recorded here.
  for (KCICEndingNavBtn* btn : navBtns) btn->Init();
  if (redPanda) redPanda->Init();
  if (hudReason)
    hudReason->Init([this] { ShowNavBtns(); });
  else
    ShowNavBtns();
}

std::shared_ptr<engine::Sprite> KCICEndingFail::IconOf(ViolationType violation) const {
  auto it = std::find_if(violationIcons.begin(), violationIcons.end(),
                         [violation](const ViolationIcon& v) { return v.violation == violation; });
  return it == violationIcons.end() ? nullptr : it->icon;
}

void KCICEndingFail::ShowNavBtns() {
  // The third button, for example, waits 2 * 0.3 = 0.6 s.
  for (std::size_t i = 0; i < navBtns.size(); ++i) navBtns[i]->Show(static_cast<float>(i) * kNavStagger, {});
}

}  // namespace Kuv::Cook::IceCream
