#pragma once
// A reuse cache of copies of one template: the scoops of the ice cream, the layers of an order
// drawing. The names are the design's own and read backwards from a pool's: Release takes a copy
// out of the cache for use, Retain puts every copy in use back. The cache never hides or destroys
// a copy; callers do what is needed in the callbacks.
#include <deque>
#include <functional>
#include <vector>

#include "engine/Prefab.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv {

template <class TComponent>
class KuvCacheGO {
 public:
  using Each = std::function<void(TComponent&)>;

  std::function<void(TComponent&)> OnCreate;  // each new copy, once

  // The template's root must carry a TComponent; copies go under parent.
  KuvCacheGO(engine::Prefab templ, engine::SceneObject* parent) : _template(std::move(templ)), _parent(parent) {}

  // Makes count copies at once (they stay out of the queue; the caller keeps them through eachItem).
  void Reserve(int count, const Each& eachItem = {}) {
    for (int i = 0; i < count; ++i) {
      TComponent& item = Create();
      if (eachItem) eachItem(item);
    }
  }
  // Takes the oldest idle copy (or a new one), appends it to ActiveItems and hands it to theItem.
  TComponent& Release(const Each& theItem = {}) {
    TComponent* item = nullptr;
    if (_poolItems.empty()) {
      item = &Create();
    } else {
      item = _poolItems.front();
      _poolItems.pop_front();
    }
    _activeItems.push_back(item);
    if (theItem) theItem(*item);
    return *item;
  }
  // Every copy in use, in order, goes to eachItem and back into the queue.
  void Retain(const Each& eachItem = {}) {
    for (TComponent* item : _activeItems) {
      if (eachItem) eachItem(*item);
      _poolItems.push_back(item);
    }
    _activeItems.clear();
  }

  // The copies in use, in the order they were taken.
  const std::vector<TComponent*>& ActiveItems() const { return _activeItems; }
  std::size_t IdleCount() const { return _poolItems.size(); }

 private:
  TComponent& Create() {
    engine::SceneObject* copy = _parent->GetWorld().Instantiate(_template, _parent);
    TComponent* item = copy->GetComponent<TComponent>();
    if (OnCreate) OnCreate(*item);
    return *item;
  }

  engine::Prefab _template;
  engine::SceneObject* _parent;
  std::vector<TComponent*> _activeItems;
  std::deque<TComponent*> _poolItems;
};

}  // namespace Kuv
