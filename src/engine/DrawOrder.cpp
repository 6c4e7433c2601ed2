#include "engine/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/Collider2D.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"

namespace engine {
namespace {

// One thing to sort at one level: a renderer, a collider target, or a whole sorting group.
struct Entry {
  int layer = 0;
  int order = 0;
  float z = 0;
  int index = 0;  // pre-order position in the hierarchy
  DrawItem item{};
  bool isGroup = false;
  std::vector<Entry> members;

  bool DrawsBefore(const Entry& o) const {
    return std::tuple(layer, order, -z, index) < std::tuple(o.layer, o.order, -o.z, o.index);
  }
};

// The world depth of an object, added up the way SceneObject::Position does.
float WorldZ(const SceneObject& o) {
  return o.Parent() ? WorldZ(*o.Parent()) + o.LocalPosition().z : o.LocalPosition().z;
}

template <class T>
T* FirstEnabled(const SceneObject& o) {
  return o.FirstComponent<T>([](const T& c) { return c.Enabled(); });
}

void SortAndFlatten(std::vector<Entry>& level, std::vector<DrawItem>& out) {
  std::stable_sort(level.begin(), level.end(), [](const Entry& a, const Entry& b) { return a.DrawsBefore(b); });
  for (Entry& e : level)
    if (e.isGroup)
      SortAndFlatten(e.members, out);
    else
      out.push_back(e.item);
}

}  // namespace

// Walks the tree once, gathering the entries to sort and the keys they were sorted by.
class DrawOrderCollector {
 public:
  using SortKey = DrawOrder::SortKey;
  using Source = DrawOrder::Source;

  explicit DrawOrderCollector(std::vector<SortKey>& keys) : _keys(keys) {}

  void Visit(SceneObject& o, std::vector<Entry>& level) {
    if (!o.ActiveSelf()) return;
    int index = _next++;
    float z = WorldZ(o);
    std::vector<Entry>* dest = &level;
    if (auto* group = FirstEnabled<SortingGroup>(o)) {
      Add(level, {Source::SortingGroup, group, &o, group->SortingLayerValue(), group->sortingOrder, z}, index,
          {&o, nullptr}, true);
      dest = &level.back().members;
    }
    bool drawn = false;
    o.ForEachComponent<Renderer>([&](Renderer& r) {
      if (!r.Enabled()) return;
      Add(*dest, {Source::Renderer, &r, &o, r.SortingLayerValue(), r.sortingOrder, z}, index, {&o, &r}, false);
      drawn = true;
    });
    if (!drawn && FirstEnabled<Collider2D>(o))
      Add(*dest, {Source::Collider, nullptr, &o, 0, 0, z}, index, {&o, nullptr}, false);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), *dest);
  }

 private:
  void Add(std::vector<Entry>& level, const SortKey& key, int index, DrawItem item, bool isGroup) {
    _keys.push_back(key);
    level.push_back({key.layer, key.order, key.z, index, item, isGroup, {}});
  }

  std::vector<SortKey>& _keys;
  int _next = 0;
};

DrawOrder::SortKey DrawOrder::KeyNow(const SortKey& sorted) {
  SortKey now = sorted;
  now.z = WorldZ(*sorted.object);
  if (sorted.kind == Source::Renderer) {
    auto* r = static_cast<const Renderer*>(sorted.source);
    now.layer = r->SortingLayerValue();
    now.order = r->sortingOrder;
  } else if (sorted.kind == Source::SortingGroup) {
    auto* g = static_cast<const SortingGroup*>(sorted.source);
    now.layer = g->SortingLayerValue();
    now.order = g->sortingOrder;
  }
  return now;
}

bool DrawOrder::IsCurrent(const World& world) const {
  if (!_built || world.StructureVersion() != _structureVersion) return false;
  return std::all_of(_keys.begin(), _keys.end(), [](const SortKey& k) { return KeyNow(k) == k; });
}

void DrawOrder::Rebuild(const World& world) {
  _keys.clear();
  _items.clear();
  DrawOrderCollector collector(_keys);
  std::vector<Entry> top;
  for (std::size_t i = 0; i < world.RootCount(); ++i) collector.Visit(*world.Root(i), top);
  SortAndFlatten(top, _items);
  _structureVersion = world.StructureVersion();
  _built = true;
}

const std::vector<DrawItem>& DrawOrder::Items(const World& world) {
  if (!IsCurrent(world)) Rebuild(world);
  return _items;
}

}  // namespace engine
