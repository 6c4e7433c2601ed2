#pragma once
// Scenes are builders registered by name and build index; the world builds one on load.
#include <functional>
#include <string>

namespace engine {

class World;

// The engine's handle of a loaded scene.
struct Scene {
  std::string name;
  int buildIndex = -1;
  bool IsValid() const { return buildIndex >= 0; }
};

using SceneBuilder = std::function<void(World&)>;

}  // namespace engine
