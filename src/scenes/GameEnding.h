#pragma once
// The game scene's end screen: the two ending panels, registered as packed resources under
// "ending/", and the screen that shows one of them over the level.
namespace engine {
class World;
}
namespace Kuv::Cook::IceCream {
class KCICScreenEnd;
}

namespace scenes {

// Registers "ending/EndingClear" and "ending/EndingFail".
void RegisterEndingPanels(engine::World& world);
// The end screen on a canvas of its own over the heads-up display, hidden until a level ends.
Kuv::Cook::IceCream::KCICScreenEnd* AddEndScreen(engine::World& world);

}  // namespace scenes
