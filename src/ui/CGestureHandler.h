#pragma once
// Tap, swipe and press listeners on any scene object, through the object's event trigger (one is
// added when it has none). A plain object owned by whoever listens; that owner calls
// UpdateHandler(dt) every frame so presses can report their duration. Listeners left on the
// trigger after the handler is gone do nothing.
//
//   _gesture = std::make_unique<CGestureHandler>(*object);
//   _gesture->SetTappable().SetDraggable();
//   _gesture->OnEndSwipeListeners.Add([](const SwipeEventData& s) { ... });
#include <memory>

#include "core/ZEvent.h"
#include "engine/Event.h"
#include "engine/EventTrigger.h"
#include "engine/Math.h"
#include "ui/SwipeEventData.h"

namespace engine {
class SceneObject;
}

namespace Zelmo::UI {

class CGestureHandler {
 public:
  using OnTap = Generic::ZEvent<engine::Vec2>;  // the click's screen position
  using OnSwipe = Generic::ZEvent<const SwipeEventData&>;
  using OnStartPress = Generic::ZEvent<>;
  using OnPressing = Generic::ZEvent<float>;  // the frame's seconds
  using OnEndPress = Generic::ZEvent<float>;  // the seconds pressed

  explicit CGestureHandler(engine::SceneObject& object);
  CGestureHandler(const CGestureHandler&) = delete;
  CGestureHandler& operator=(const CGestureHandler&) = delete;

  // Listens to clicks. Each Set… may be called again without doubling its listeners.
  CGestureHandler& SetTappable();
  // Listens to begin drag, drag and end drag (swipes).
  CGestureHandler& SetDraggable();
  // Listens to pointer down and up (presses).
  CGestureHandler& SetPressable();
  // Counts the time pressed while the pointer is down; call every frame.
  void UpdateHandler(float dt);

  bool IsSwiping() const { return m_isSwiping; }
  bool IsDown() const { return m_onDown; }
  engine::EventTrigger& Trigger() const { return *m_eventTrigger; }

  OnTap OnTapListeners;
  OnSwipe OnStartSwipeListeners;
  OnSwipe OnSwipingListeners;
  OnSwipe OnEndSwipeListeners;
  OnStartPress OnStartPressListeners;
  OnPressing OnPressingListeners;
  OnEndPress OnEndPressListeners;

 private:
  using Handler = void (CGestureHandler::*)(engine::PointerEventData&);
  void Listen(engine::EventTriggerType type, Handler handler, engine::ListenerId& slot);
  void Click(engine::PointerEventData& e);
  void BeginDrag(engine::PointerEventData& e);
  void Drag(engine::PointerEventData& e);
  void EndDrag(engine::PointerEventData& e);
  void Down(engine::PointerEventData& e);
  void Up(engine::PointerEventData& e);

  engine::EventTrigger* m_eventTrigger;
  bool m_isSwiping = false;
  bool m_onDown = false;
  float m_pressTime = 0;
  std::shared_ptr<CGestureHandler*> _self;  // what the trigger's listeners reach this handler by
  engine::ListenerId _click = 0, _beginDrag = 0, _drag = 0, _endDrag = 0, _down = 0, _up = 0;
};

// A gesture handler that only taps.
class CTapHandler {
 public:
  CTapHandler(engine::SceneObject& object, CGestureHandler::OnTap::Callback listener);

  CGestureHandler::OnTap& OnTapListeners() { return m_gesture.OnTapListeners; }
  void AddTapListener(CGestureHandler::OnTap::Callback listener) { m_gesture.OnTapListeners.Add(std::move(listener)); }

 private:
  CGestureHandler m_gesture;
};

}  // namespace Zelmo::UI
