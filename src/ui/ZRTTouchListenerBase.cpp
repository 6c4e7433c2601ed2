/*
 * Narrows a surface's touches to one rectangle. The start point alone decides focus; a focused
 * touch may then leave the rectangle and still report its end, first through OnEndTouch and then
 * through the inside or outside event.
 */
#include "ui/ZRTTouchListenerBase.h"

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Zelmo::UI {

void ZRTTouchListenerBase::InitTouchListener(ZTouchSurface& surface, engine::Camera* cam) {
  _touchSurface = &surface;
  _camera = cam;
  _rt = Object().GetComponent<engine::RectTransform>();
  engine::SceneObject* parent = Object().Parent();
  _parent = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  // Dropping the old subscriptions first lets a repeated init replace them, so a touch is not
  // handled twice.
  _subscriptions.Clear();
  _subscriptions += surface.OnStartTouch.Add(this, &ZRTTouchListenerBase::StartTouch);
  _subscriptions += surface.OnEndTouch.Add(this, &ZRTTouchListenerBase::EndTouch);
}

void ZRTTouchListenerBase::OnDestroy() { _subscriptions.Clear(); }

bool ZRTTouchListenerBase::IsInside(engine::Vec2 screenPos) const {
  // Without a RectTransform no point is inside, so StartTouch takes no touch.
  return _rt && engine::RectTransform::RectangleContainsScreenPoint(*_rt, screenPos);
}

void ZRTTouchListenerBase::StartTouch(const Touch& touch) {
  if (!Object().IsActiveInHierarchy()) return;
  _isFocus = IsInside(touch.ScreenPos());
  if (_isFocus) OnStartTouch.Invoke(touch);
}

void ZRTTouchListenerBase::EndTouch(const Touch& touch) {
  if (!Object().IsActiveInHierarchy()) return;
  if (_isFocus) {
    OnEndTouch.Invoke(touch);
    if (IsInside(touch.ScreenPos())) {
      OnEndTouchInside.Invoke(touch);
    } else {
      OnEndTouchOutside.Invoke(touch);
    }
  }
  _isFocus = false;
}

}  // namespace Zelmo::UI
