#include "ui/CGestureHandler.h"

#include <utility>

#include "engine/SceneObject.h"
#include "ui/PointerTriggerExt.h"

namespace Zelmo::UI {

using engine::EventTriggerType;
using engine::PointerEventData;

CGestureHandler::CGestureHandler(engine::SceneObject& object)
    : m_eventTrigger(object.GetComponent<engine::EventTrigger>()), _self(std::make_shared<CGestureHandler*>(this)) {
  if (!m_eventTrigger) m_eventTrigger = object.AddComponent<engine::EventTrigger>();
}

void CGestureHandler::Listen(EventTriggerType type, Handler handler, engine::ListenerId& slot) {
  std::weak_ptr<CGestureHandler*> self = _self;
  PointerTriggerExt::AddPointerTriggerListener(
      *m_eventTrigger, type,
      [self, handler](PointerEventData& e) {
        if (auto alive = self.lock()) ((*alive)->*handler)(e);
      },
      slot);
}

CGestureHandler& CGestureHandler::SetTappable() {
  Listen(EventTriggerType::PointerClick, &CGestureHandler::Click, _click);
  return *this;
}

CGestureHandler& CGestureHandler::SetDraggable() {
  Listen(EventTriggerType::BeginDrag, &CGestureHandler::BeginDrag, _beginDrag);
  Listen(EventTriggerType::Drag, &CGestureHandler::Drag, _drag);
  Listen(EventTriggerType::EndDrag, &CGestureHandler::EndDrag, _endDrag);
  return *this;
}

CGestureHandler& CGestureHandler::SetPressable() {
  Listen(EventTriggerType::PointerUp, &CGestureHandler::Up, _up);
  Listen(EventTriggerType::PointerDown, &CGestureHandler::Down, _down);
  return *this;
}

void CGestureHandler::UpdateHandler(float dt) {
  if (!m_onDown) return;
  m_pressTime += dt;
  OnPressingListeners.Invoke(dt);
}

// The engine delivers the release and the click before the end of a drag, so a swipe that ends
// over the object is still in progress here and does not count as a tap.
void CGestureHandler::Click(PointerEventData& e) {
  if (m_isSwiping) return;
  OnTapListeners.Invoke(e.position);
}

void CGestureHandler::BeginDrag(PointerEventData& e) {
  m_isSwiping = true;
  OnStartSwipeListeners.Invoke(SwipeEventData(e.delta, e.position));
}

void CGestureHandler::Drag(PointerEventData& e) { OnSwipingListeners.Invoke(SwipeEventData(e.delta, e.position)); }

void CGestureHandler::EndDrag(PointerEventData& e) {
  OnEndSwipeListeners.Invoke(SwipeEventData(e.delta, e.position));
  m_isSwiping = false;
}

void CGestureHandler::Down(PointerEventData&) {
  m_onDown = true;
  OnStartPressListeners.Invoke();
}

// The time pressed starts again at every release, heard or not, so a listener added later never
// receives the sum of earlier presses.
void CGestureHandler::Up(PointerEventData&) {
  m_onDown = false;
  float pressed = std::exchange(m_pressTime, 0.0f);
  OnEndPressListeners.Invoke(pressed);
}

CTapHandler::CTapHandler(engine::SceneObject& object, CGestureHandler::OnTap::Callback listener) : m_gesture(object) {
  m_gesture.SetTappable();
  m_gesture.OnTapListeners.Add(std::move(listener));
}

}  // namespace Zelmo::UI
