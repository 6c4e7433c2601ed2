#pragma once
// The game scene's tutorial: the pointing finger over the stand and the hint panel over the
// display, given to the controller, which starts the tutorial last in its set-up.
namespace engine {
class World;
}
namespace Kuv::Cook::IceCream {
class KCICGameController;
class KCICGameTutorial;
}  // namespace Kuv::Cook::IceCream

namespace scenes {

Kuv::Cook::IceCream::KCICGameTutorial* AddGameTutorial(engine::World& world,
                                                       Kuv::Cook::IceCream::KCICGameController& gc);

}  // namespace scenes
