#pragma once
// The game scene's objective banner: the level, its objective and rules, shown before play starts.
namespace engine {
class World;
}
namespace Kuv::Cook::IceCream {
class KTWIceCreamObjective;
}

namespace scenes {

// The banner on a canvas of its own over the heads-up display, hidden until the scene starts.
Kuv::Cook::IceCream::KTWIceCreamObjective* AddObjectiveBanner(engine::World& world);

}  // namespace scenes
