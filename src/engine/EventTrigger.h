#pragma once
// Forwards the pointer events of its object to callback lists chosen per event type, for code
// that listens to an object's pointer events without being a component of it (gesture handlers).
// It is a handler of every kind, so an object carrying one takes presses, clicks and drags.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Pointer.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID;
    Event<PointerEventData&> callback;
  };
  // One entry per event type is the usual form; every entry of the type is raised, in order.
  std::vector<Entry> triggers;

  // The first entry of the type, or nullptr.
  Entry* Find(EventTriggerType type);

  void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }

 private:
  void Raise(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine
