/*
 * Keeps the program-wide layer list and turns names into draw values relative to "Default". Set
 * and Add raise the version, which tells each SortingLayer to look its cached value up again.
 */
#include "engine/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/Log.h"

namespace engine {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Background", "Default", "Foreground", "Effects"};
  return layers;
}

std::uint64_t& ListVersion() {
  static std::uint64_t version = 1;
  return version;
}

int IndexOf(std::string_view name) {
  auto& layers = Layers();
  auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
  // ValueOf subtracts the index of "Default", so the list must contain it.
  if (std::find(backToFront.begin(), backToFront.end(), kDefault) == backToFront.end())
    backToFront.insert(backToFront.begin(), std::string(kDefault));
  Layers() = std::move(backToFront);
  ++ListVersion();
}

void SortingLayers::Add(std::string name) {
  if (Exists(name)) return;
  Layers().push_back(std::move(name));
  ++ListVersion();
}

std::uint64_t SortingLayers::Version() { return ListVersion(); }

const std::vector<std::string>& SortingLayers::Names() { return Layers(); }

bool SortingLayers::Exists(std::string_view name) { return IndexOf(name) >= 0; }

int SortingLayers::ValueOf(std::string_view name) {
  int index = IndexOf(name);
  if (index < 0) {
    static std::set<std::string, std::less<>> reported;
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name.
    if (reported.emplace(name).second)
      LogWarning("unknown sorting layer '" + std::string(name) + "', drawn as Default");
    return 0;
  }
  // In the initial list "Background" gives 0 - 1 = -1 and "Effects" gives 3 - 1 = 2.
  return index - IndexOf(kDefault);
}

}  // namespace engine
