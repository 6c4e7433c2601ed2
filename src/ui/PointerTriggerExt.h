#pragma once
// Adding listeners to an object's event trigger without ever adding one twice.
#include <functional>

#include "engine/EventTrigger.h"

namespace Zelmo {

class PointerTriggerExt {
 public:
  using Callback = std::function<void(engine::PointerEventData&)>;

  // Adds callback to the trigger's entry of that type (creating the entry when there is none).
  // `slot` names the callback: whatever was added earlier under the same slot is removed first,
  // so registering again replaces instead of doubling. The caller keeps the slot.
  static void AddPointerTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType type, Callback callback,
                                        engine::ListenerId& slot) {
    engine::EventTrigger::Entry* entry = trigger.Find(type);
    if (!entry) entry = &trigger.triggers.emplace_back(engine::EventTrigger::Entry{type, {}});
    if (slot != 0) entry->callback.RemoveListener(slot);
    slot = entry->callback.AddListener(std::move(callback));
  }
};

}  // namespace Zelmo
