#pragma once
// Picking from lists: ZPickableList keeps its own copy and hands items out at random or in turn;
// ZRandomizer picks at random from a list it shares with its owner. An empty list gives T{}.
#include <vector>

#include "core/MathExtensions.h"

namespace Zelmo::Generic {

template <class T>
class ZPickableList {
 public:
  explicit ZPickableList(std::vector<T> items) : _items(std::move(items)) {}

  // A uniformly random item.
  T Random() const {
    if (_items.empty()) return T{};
    return _items[static_cast<std::size_t>(MathExtensions::GetRandom().Next(0, static_cast<int>(_items.size())))];
  }
  // The item under the cursor; the cursor then moves on and wraps, so items come back in order.
  T Next() {
    if (_items.empty()) return T{};
    if (_cursor >= _items.size()) _cursor = 0;
    T item = _items[_cursor];
    if (++_cursor >= _items.size()) _cursor = 0;
    return item;
  }
  const std::vector<T>& Items() const { return _items; }

 private:
  std::vector<T> _items;
  std::size_t _cursor = 0;
};

template <class T>
class ZRandomizer {
 public:
  // The list is shared, not copied: it must outlive the randomizer.
  explicit ZRandomizer(const std::vector<T>& items) : _items(&items) {}

  // The item at a uniformly random index in [0, count).
  T Next() const {
    if (_items->empty()) return T{};
    return (*_items)[static_cast<std::size_t>(MathExtensions::GetRandom().Next(0, static_cast<int>(_items->size())))];
  }

 private:
  const std::vector<T>* _items;
};

}  // namespace Zelmo::Generic
