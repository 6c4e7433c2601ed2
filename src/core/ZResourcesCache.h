#pragma once
// A cache of loaded resources by path, owned by whoever makes it. A found resource is kept; a
// missing one is not, so the next Load of that path tries again (and warns again).
#include <map>
#include <string>
#include <string_view>

#include "core/Print.h"
#include "core/ResourcesExt.h"

namespace Zelmo {

template <class T>
class ZResourcesCache {
 public:
  explicit ZResourcesCache(engine::World& world) : _world(&world) {}

  ResourceHandle<T> Load(std::string_view path) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    ResourceHandle<T> resource = ResourcesExt::LoadResource<T>(*_world, path, false);
    if (!resource) {
      Print::Warn("cant load resource from " + std::string(path));
      return resource;
    }
    _cache.emplace(path, resource);
    return resource;
  }
  // Joins the parts with "/" and loads that path.
  template <class... P>
  ResourceHandle<T> CombinePathAndLoad(const P&... parts) {
    std::string path;
    bool first = true;
    ((path += first ? "" : "/", path += parts, first = false), ...);
    return Load(path);
  }
  std::size_t Count() const { return _cache.size(); }

 private:
  engine::World* _world;
  std::map<std::string, ResourceHandle<T>, std::less<>> _cache;
};

}  // namespace Zelmo
