/*
 * InitBtn wires the press scale and the release action; an empty onTap is accepted and skipped.
 */
#include "ui/KuvBtnBase.h"

namespace Kuv {

void KuvBtnBase::InitBtn(engine::Camera* camera, std::function<void()> onTap) {
  InitTappable(camera);
  AddScaleListener(0.95f, 1);
  OnEndInside.Add([onTap = std::move(onTap)](const engine::PointerEventData&) {
    if (onTap) onTap();
  });
}

}  // namespace Kuv
