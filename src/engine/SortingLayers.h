#pragma once
// The ordered list of sorting layers, back to front, shared by the whole program like any other
// project setting. A layer's value is its place relative to "Default" (0), so layers listed before
// "Default" draw behind it. An unknown name sorts as "Default" (and is reported once).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  // Replaces the list; "Default" is put first when the list leaves it out.
  static void Set(std::vector<std::string> backToFront);
  // Appends a layer in front of all others (no effect when it exists).
  static void Add(std::string name);
  static const std::vector<std::string>& Names();
  static bool Exists(std::string_view name);
  // The layer's draw value: lower draws first.
  static int ValueOf(std::string_view name);
  // Moves whenever the list changes, so a value looked up before can be trusted until then.
  static std::uint64_t Version();
};

// A renderer's or sorting group's layer: its name, and its value looked up once per change of the
// name or of the list, since the draw order asks for it every frame.
class SortingLayer {
 public:
  SortingLayer(std::string_view name = SortingLayers::kDefault) : _name(name) {}
  SortingLayer& operator=(std::string_view name) {
    _name = name;
    _version = kNotLookedUp;
    return *this;
  }
  const std::string& Name() const { return _name; }
  int Value() const {
    if (_version != SortingLayers::Version()) {
      _value = SortingLayers::ValueOf(_name);
      _version = SortingLayers::Version();
    }
    return _value;
  }
  friend bool operator==(const SortingLayer& layer, std::string_view name) { return layer._name == name; }

 private:
  static constexpr std::uint64_t kNotLookedUp = 0;  // the list's version starts above it
  std::string _name;
  mutable int _value = 0;
  mutable std::uint64_t _version = kNotLookedUp;
};

}  // namespace engine
