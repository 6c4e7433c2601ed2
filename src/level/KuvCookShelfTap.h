#pragma once
// A tap on a shelf of items picks the item on show nearest the tapped point.
#include <vector>

#include "core/CameraExtensions.h"
#include "core/ComponentExt.h"
#include "engine/Camera.h"
#include "engine/Pointer.h"

namespace Kuv::Cook {

// The item for which isShown holds that lies nearest the tap; scratch is reused so that taps
// allocate nothing. nullptr when none is shown.
template <class T, class IsShown>
T* NearestShownItem(const std::vector<T*>& items, std::vector<T*>& scratch, IsShown isShown,
                    const engine::PointerEventData& e, const engine::Camera& camera) {
  scratch.clear();
  for (T* item : items)
    if (isShown(*item)) scratch.push_back(item);
  engine::Vec2 at = Zelmo::PointerEventExtensions::ToWorldPoint(e, camera).XY();
  return Zelmo::ComponentExt::GetNearestDistance(scratch, at);
}

}  // namespace Kuv::Cook
