#pragma once
// Picks where the game's records live: the preference store on the web player, which has no
// files, and the persistent data folder everywhere else.
#include <memory>

#include "storage/IDataSerializer.h"

namespace engine {
class World;
}

namespace Zelmo::Serialization {

class CrossPlatformSerializer {
 public:
  static std::unique_ptr<IDataSerializer> Create(engine::World& world);
};

}  // namespace Zelmo::Serialization
