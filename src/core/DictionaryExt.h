#pragma once
// Map helpers.
#include <functional>
#include <type_traits>

namespace Zelmo {

class DictionaryExt {
 public:
  // onEach(key, value, index) for each entry in the map's order; nothing without onEach.
  template <class Map, class F>
  static void Iterate(Map& dict, F&& onEach) {
    if constexpr (std::is_constructible_v<bool, F&>)
      if (!onEach) return;
    int index = 0;
    for (auto& [key, value] : dict) onEach(key, value, index++);
  }
};

}  // namespace Zelmo
