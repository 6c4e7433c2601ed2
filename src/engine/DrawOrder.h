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

struct DrawItem {
  SceneObject* object;
  Renderer* renderer;  // nullptr: an object with a collider that draws nothing itself
};

// The world's order, kept from call to call (the world owns one, see World::GetDrawCache). It is
// sorted again only when the tree changed (World::StructureVersion) or a sorting key did (a layer,
// an order, a depth); otherwise a call costs one pass over the keys. Its lists keep their memory,
// so neither a kept nor a re-sorted order allocates once they have grown.
class DrawOrder {
 public:
  // Active objects with enabled renderers and objects that have an enabled collider but no enabled
  // renderer (sorted as Default, order 0), back to front. Valid until the world changes.
  const std::vector<DrawItem>& Items(const World& world);

 private:
  enum class Source { Renderer, SortingGroup, Collider };
  // What an entry was sorted by, to tell whether it still sorts the same.
  struct SortKey {
    Source kind;
    const Component* source;  // the renderer or sorting group; nullptr for a collider target
    const SceneObject* object;
    int layer;
    int order;
    float z;
    bool operator==(const SortKey&) const = default;
  };
  // A renderer, a collider target or a sorting group, as the walk of the tree met it.
  struct Entry {
    SortKey key;
    int index;   // pre-order position of its object in the hierarchy
    int parent;  // the sorting group entry it sorts inside, -1 at the top
    DrawItem item;
  };
  bool IsCurrent(const World& world) const;
  void Rebuild(const World& world);
  void Collect(SceneObject& object, int parent, int& nextIndex);
  void Add(const SortKey& key, int index, int parent, DrawItem item);
  bool DrawsBefore(int a, int b) const;
  void Emit(int parent);
  static SortKey KeyNow(const SortKey& sorted);

  std::vector<Entry> _entries;
  std::vector<int> _sorted;  // entry positions by parent, then back to front
  std::vector<DrawItem> _items;
  std::uint64_t _structureVersion = 0;
  bool _built = false;
};

}  // namespace engine
