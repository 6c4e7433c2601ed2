#include "engine/EventTrigger.h"

namespace engine {

EventTrigger::Entry* EventTrigger::Find(EventTriggerType type) {
  for (Entry& entry : triggers)
    if (entry.eventID == type) return &entry;
  return nullptr;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
  // Listeners may add entries while being called: walk by index over the entries there are now.
  std::size_t count = triggers.size();
  for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace engine
