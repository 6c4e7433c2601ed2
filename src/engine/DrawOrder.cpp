#include "engine/DrawOrder.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/Collider2D.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"

namespace engine {
namespace {

// The world depth of an object, added up the way SceneObject::Position does.
float WorldZ(const SceneObject& o) {
  return o.Parent() ? WorldZ(*o.Parent()) + o.LocalPosition().z : o.LocalPosition().z;
}

template <class T>
T* FirstEnabled(const SceneObject& o) {
  return o.FirstComponent<T>([](const T& c) { return c.Enabled(); });
}

}  // namespace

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
  return std::all_of(_entries.begin(), _entries.end(), [](const Entry& e) { return KeyNow(e.key) == e.key; });
}

void DrawOrder::Add(const SortKey& key, int index, int parent, DrawItem item) {
  _entries.push_back({key, index, parent, item});
}

// A sorting group on the object becomes an entry of the level it is in, and the object's own
// renderers and its whole subtree sort inside it.
void DrawOrder::Collect(SceneObject& o, int parent, int& nextIndex) {
  if (!o.ActiveSelf()) return;
  int index = nextIndex++;
  float z = WorldZ(o);
  if (auto* group = FirstEnabled<SortingGroup>(o)) {
    Add({Source::SortingGroup, group, &o, group->SortingLayerValue(), group->sortingOrder, z}, index, parent,
        {&o, nullptr});
    parent = static_cast<int>(_entries.size()) - 1;
  }
  bool drawn = false;
  o.ForEachComponent<Renderer>([&](Renderer& r) {
    if (!r.Enabled()) return;
    Add({Source::Renderer, &r, &o, r.SortingLayerValue(), r.sortingOrder, z}, index, parent, {&o, &r});
    drawn = true;
  });
  if (!drawn && FirstEnabled<Collider2D>(o))
    Add({Source::Collider, nullptr, &o, 0, 0, z}, index, parent, {&o, nullptr});
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Collect(*o.Child(i), parent, nextIndex);
}

// Within a level: layer, order, depth (further back first), hierarchy; renderers of one object keep
// their component order (their position in the walk).
bool DrawOrder::DrawsBefore(int a, int b) const {
  const Entry &x = _entries[a], &y = _entries[b];
  return std::tuple(x.parent, x.key.layer, x.key.order, -x.key.z, x.index, a) <
         std::tuple(y.parent, y.key.layer, y.key.order, -y.key.z, y.index, b);
}

// Appends a level's items back to front, a sorting group's members where the group sorts.
void DrawOrder::Emit(int parent) {
  auto before = [this](int position, int p) { return _entries[position].parent < p; };
  for (auto it = std::lower_bound(_sorted.begin(), _sorted.end(), parent, before);
       it != _sorted.end() && _entries[*it].parent == parent; ++it) {
    const Entry& e = _entries[*it];
    if (e.key.kind == Source::SortingGroup)
      Emit(*it);
    else
      _items.push_back(e.item);
  }
}

void DrawOrder::Rebuild(const World& world) {
  _entries.clear();
  int nextIndex = 0;
  for (std::size_t i = 0; i < world.RootCount(); ++i) Collect(*world.Root(i), -1, nextIndex);
  _sorted.resize(_entries.size());
  std::iota(_sorted.begin(), _sorted.end(), 0);
  std::sort(_sorted.begin(), _sorted.end(), [this](int a, int b) { return DrawsBefore(a, b); });
  _items.clear();
  Emit(-1);
  _structureVersion = world.StructureVersion();
  _built = true;
}

const std::vector<DrawItem>& DrawOrder::Items(const World& world) {
  if (!IsCurrent(world)) Rebuild(world);
  return _items;
}

}  // namespace engine
