#pragma once
// The game scene's pause screen and the heads-up display's pause button.
namespace engine {
class SceneObject;
class World;
}  // namespace engine
namespace Kuv::Cook::IceCream {
class KCICGameController;
class KCICScreenPause;
}  // namespace Kuv::Cook::IceCream

namespace scenes {

// The pause screen on a canvas of its own over the heads-up display, hidden until play pauses.
Kuv::Cook::IceCream::KCICScreenPause* AddPauseScreen(engine::World& world);
// A round picture button at the display's top right that pauses play.
void AddPauseButton(engine::SceneObject& canvas, Kuv::Cook::IceCream::KCICGameController& gc);

}  // namespace scenes
