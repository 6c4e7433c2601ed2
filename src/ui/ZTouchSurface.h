#pragma once
// A surface that reports every touch on it: where each pointer went down, moved and was lifted.
// Put it on a UI rectangle or a world object the ray cast reaches; listeners (ZRTTouchListenerBase,
// ZParticlePlayer) subscribe to its events.
#include <map>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"

namespace Zelmo::UI {

class ZTouchSurface : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
 public:
  class Touch {
   public:
    explicit Touch(const engine::PointerEventData& data) : _pointerData(data) {}
    const engine::PointerEventData& PointerData() const { return _pointerData; }
    engine::Vec2 ScreenPos() const { return _pointerData.position; }

   private:
    engine::PointerEventData _pointerData;
  };

  Generic::ZEvent<const Touch&> OnStartTouch;
  Generic::ZEvent<const Touch&> OnMovingTouch;
  Generic::ZEvent<const Touch&> OnEndTouch;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override { Moving(e); }
  void OnDrag(engine::PointerEventData& e) override { Moving(e); }
  void OnEndDrag(engine::PointerEventData& e) override { _touches.erase(e.pointerId); }

 private:
  void Moving(engine::PointerEventData& e);

  std::map<int, Touch> _touches;  // the last touch of each pointer id
};

}  // namespace Zelmo::UI
