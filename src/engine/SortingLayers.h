#pragma once
// The ordered list of sorting layers, back to front, shared by the whole program like any other
// project setting. A layer's value is its place relative to "Default" (0), so layers listed before
// "Default" draw behind it. An unknown name sorts as "Default" (and is reported once).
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
};

}  // namespace engine
