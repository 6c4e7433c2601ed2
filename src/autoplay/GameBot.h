#pragma once
// The player of a level: reads what the waiting customers want from their order bubbles and
// decides the next tap on the stations, the ice cream or the candy jar. It only decides; its owner
// turns the target into a pointer tap at the object's place on the screen, so every tap goes
// through the engine's input like a finger's.
#include "engine/SceneObject.h"
#include "records/KCIceOrderModel.h"

namespace Kuv::Cook {
class KuvCookIceCreamController;
class KuvCookIceCreamCustomer;
}  // namespace Kuv::Cook

namespace autoplay {

// Patience share below which a waiting customer gets a candy.
inline constexpr float kLowPatience = 0.25f;

struct GameTap {
  const engine::SceneObject* target = nullptr;  // none: nothing worth a tap now
  bool twice = false;                           // a double tap (throwing the ice cream away)
  const char* what = "";                        // for logs and tests
  explicit operator bool() const { return target != nullptr; }
};

// Whether the ice cream being built can still become the ordered one by adding scoops or a
// topping: its scoops are the first of the order's, and its topping, if any, is the order's.
bool CanBecome(const Kuv::Cook::KCIceCreamOrderModel& built, const Kuv::Cook::KCIceCreamOrderModel& wanted);

struct GameBotRules {
  bool foodAndDrinks = true;  // false: ice creams only
  bool candies = true;        // use the candy jar on a customer about to leave
};

// The next tap in the level the controller runs; none when play does not accept taps.
GameTap NextGameTap(Kuv::Cook::KuvCookIceCreamController& gc, const GameBotRules& rules = {});

// A random box or station of the level that is not the planned target (a wrong tap a child
// makes): the cone, a flavour or topping box, a milkshake, a cupcake or the oven; none when there
// is no other.
GameTap WrongTap(Kuv::Cook::KuvCookIceCreamController& gc, const engine::SceneObject* planned);

// Where an object shows on the screen: a UI element by its rectangle, a world object through the
// main camera.
engine::Vec2 ScreenPointOf(const engine::SceneObject& object);

}  // namespace autoplay
