#pragma once
// A component that turns the pointer events on its object into lists of callbacks, one entry per
// event type, so callers can listen without writing a handler class.
#include <map>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"

namespace Zelmo {

enum class PointerEventType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class ZPointerTrigger : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  using Entry = Generic::ZEvent<engine::PointerEventData&>;

  // The entry of a type, made on first use.
  Entry& EntryOf(PointerEventType type) { return _entries[type]; }
  bool HasEntry(PointerEventType type) const { return _entries.contains(type); }

  void OnPointerDown(engine::PointerEventData& e) override { Raise(PointerEventType::PointerDown, e); }
  void OnPointerUp(engine::PointerEventData& e) override { Raise(PointerEventType::PointerUp, e); }
  void OnPointerClick(engine::PointerEventData& e) override { Raise(PointerEventType::PointerClick, e); }
  void OnBeginDrag(engine::PointerEventData& e) override { Raise(PointerEventType::BeginDrag, e); }
  void OnDrag(engine::PointerEventData& e) override { Raise(PointerEventType::Drag, e); }
  void OnEndDrag(engine::PointerEventData& e) override { Raise(PointerEventType::EndDrag, e); }

 private:
  void Raise(PointerEventType type, engine::PointerEventData& e) {
    if (auto it = _entries.find(type); it != _entries.end()) it->second.Invoke(e);
  }
  std::map<PointerEventType, Entry> _entries;
};

class PointerTriggerExt {
 public:
  // Adds owner->method to the entry of type, taking it away first so it is never there twice.
  template <class O, class M>
  static Generic::ZSubscription AddPointerTriggerListener(ZPointerTrigger& trigger, PointerEventType type, O* owner,
                                                          M method) {
    auto& entry = trigger.EntryOf(type);
    entry.Remove(owner, method);
    return entry.Add(owner, method);
  }
  // Adds an anonymous callback (only its handle removes it).
  static Generic::ZSubscription AddPointerTriggerListener(ZPointerTrigger& trigger, PointerEventType type,
                                                          ZPointerTrigger::Entry::Callback callback) {
    return trigger.EntryOf(type).Add(std::move(callback));
  }
};

}  // namespace Zelmo
