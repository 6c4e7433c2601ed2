#pragma once
// A resource path built in place ("sprites/icecream/cone_2"): the stations build the paths of
// their cached art again at every tap and order, and a std::string of that length would take the
// heap each time. Paths longer than the inline room (none of the game's) spill into a string.
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class ResourcePath {
 public:
  ResourcePath() = default;
  explicit ResourcePath(std::string_view text) { *this += text; }

  ResourcePath& operator+=(std::string_view text) {
    if (!_spill.empty() || _size + text.size() > _inline.size()) {
      if (_spill.empty()) _spill.assign(_inline.data(), _size);
      _spill += text;
      return *this;
    }
    text.copy(_inline.data() + _size, text.size());
    _size += text.size();
    return *this;
  }
  ResourcePath& operator+=(int number) {
    std::array<char, 16> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return *this += std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
  }
  // The parts (texts and numbers) one after another: Of("icecream/cone_", 2).
  template <class... Parts>
  static ResourcePath Of(const Parts&... parts) {
    ResourcePath path;
    (path += ... += parts);
    return path;
  }

  std::string_view View() const { return _spill.empty() ? std::string_view(_inline.data(), _size) : _spill; }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }
  bool operator==(std::string_view other) const { return View() == other; }

 private:
  std::array<char, 112> _inline {};
  std::size_t _size = 0;
  std::string _spill;
};

}  // namespace engine
