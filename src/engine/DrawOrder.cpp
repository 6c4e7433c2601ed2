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

template <class T>
T* FirstEnabled(const SceneObject& o) {
  for (T* c : o.GetComponents<T>())
    if (c->Enabled()) return c;
  return nullptr;
}

class Collector {
 public:
  explicit Collector(bool colliderTargets) : _colliderTargets(colliderTargets) {}

  void Visit(SceneObject& o, std::vector<Entry>& level) {
    if (!o.ActiveSelf()) return;
    int index = _next++;
    float z = o.Position().z;
    std::vector<Entry>* dest = &level;
    if (auto* group = FirstEnabled<SortingGroup>(o)) {
      level.push_back({group->SortingLayerValue(), group->sortingOrder, z, index, {&o, nullptr}, true, {}});
      dest = &level.back().members;
    }
    bool drawn = false;
    for (Renderer* r : o.GetComponents<Renderer>())
      if (r->Enabled()) {
        dest->push_back({r->SortingLayerValue(), r->sortingOrder, z, index, {&o, r}, false, {}});
        drawn = true;
      }
    if (_colliderTargets && !drawn && FirstEnabled<Collider2D>(o))
      dest->push_back({0, 0, z, index, {&o, nullptr}, false, {}});
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), *dest);
  }

 private:
  bool _colliderTargets;
  int _next = 0;
};

void SortAndFlatten(std::vector<Entry>& level, std::vector<DrawItem>& out) {
  std::stable_sort(level.begin(), level.end(), [](const Entry& a, const Entry& b) { return a.DrawsBefore(b); });
  for (Entry& e : level)
    if (e.isGroup)
      SortAndFlatten(e.members, out);
    else
      out.push_back(e.item);
}

}  // namespace

std::vector<DrawItem> WorldDrawOrder(const World& world, bool colliderTargets) {
  Collector collector(colliderTargets);
  std::vector<Entry> top;
  for (std::size_t i = 0; i < world.RootCount(); ++i) collector.Visit(*world.Root(i), top);
  std::vector<DrawItem> out;
  SortAndFlatten(top, out);
  return out;
}

}  // namespace engine
