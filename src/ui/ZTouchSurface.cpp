#include "ui/ZTouchSurface.h"

namespace Zelmo::UI {

void ZTouchSurface::OnPointerDown(engine::PointerEventData& e) {
  Touch touch(e);
  _touches.insert_or_assign(e.pointerId, touch);
  OnStartTouch.Invoke(touch);
}

void ZTouchSurface::OnPointerUp(engine::PointerEventData& e) {
  Touch touch(e);
  _touches.insert_or_assign(e.pointerId, touch);
  OnEndTouch.Invoke(touch);
}

// Only pointers that went down on this surface move on it.
void ZTouchSurface::Moving(engine::PointerEventData& e) {
  if (!_touches.count(e.pointerId)) return;
  Touch touch(e);
  _touches.insert_or_assign(e.pointerId, touch);
  OnMovingTouch.Invoke(touch);
}

}  // namespace Zelmo::UI
