#pragma once
// A template of an object tree: a name and a builder that fills a fresh object with components
// and children. World::Instantiate makes a copy; designer fields that hold templates hold these.
#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
