#pragma once
// The order of the world pass, back to front, shared by drawing and world ray casts so that what
// is drawn on top is what a tap hits. Renderers sort by sorting layer, then sorting order, then
// depth (larger z further back), then hierarchy (later objects on top). A sorting group takes its
// subtree's renderers out of that sort and places them, sorted among themselves, where the group
// itself sorts.
#include <cstdint>
#include <vector>

namespace engine {

class World;
class SceneObject;
class Component;
class Renderer;
class DrawOrderCollector;

struct DrawItem {
  SceneObject* object;
  Renderer* renderer;  // nullptr: an object with a collider that draws nothing itself
};

// The world's order, kept from call to call (the world owns one, see World::GetDrawCache). It is
// sorted again only when the tree changed (World::StructureVersion) or a sorting key did (a layer,
// an order, a depth); otherwise a call costs one pass over the keys and allocates nothing.
class DrawOrder {
 public:
  // Active objects with enabled renderers and objects that have an enabled collider but no enabled
  // renderer (sorted as Default, order 0), back to front. Valid until the world changes.
  const std::vector<DrawItem>& Items(const World& world);

 private:
  // What an entry was sorted by, to tell whether it still sorts the same.
  enum class Source { Renderer, SortingGroup, Collider };
  struct SortKey {
    Source kind;
    const Component* source;  // the renderer or sorting group; nullptr for a collider target
    const SceneObject* object;
    int layer;
    int order;
    float z;
    bool operator==(const SortKey&) const = default;
  };
  friend class DrawOrderCollector;
  bool IsCurrent(const World& world) const;
  void Rebuild(const World& world);
  static SortKey KeyNow(const SortKey& sorted);

  std::vector<DrawItem> _items;
  std::vector<SortKey> _keys;
  std::uint64_t _structureVersion = 0;
  bool _built = false;
};

}  // namespace engine
