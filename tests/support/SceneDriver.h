#pragma once
// Plays a world as a player would: frames of a fixed step, and taps that go through the engine's
// input queue onto the screen point where an object shows (a UI object where its rectangle is, a
// world object through the main camera), each delivered in the frame that follows.
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace testing_support {

// The first object active in the hierarchy whose names end with `path`: "Left" is any object named
// Left, "Paging/Left" one named Left under one named Paging. Null when none shows.
engine::SceneObject* FindShown(const engine::World& world, std::string_view path);
// Where an object shows on the screen: a UI object's rectangle centre, or a world object's
// position through the main camera.
engine::Vec2 ScreenOf(engine::World& world, const engine::SceneObject& object);

class SceneDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SceneDriver(engine::World& world, float frame = kFrame) : _world(world), _frame(frame) {}

  void Frames(int n) { Frames(n, _frame); }
  void Frames(int n, float dt);
  // As many whole frames as come nearest to the seconds.
  void Seconds(float s) { Seconds(s, _frame); }
  void Seconds(float s, float dt) { Frames(static_cast<int>(s / dt + 0.5f), dt); }
  // Frames until `holds` does or the seconds run out; whether it held.
  template <class Pred>
  bool RunUntil(Pred holds, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / _frame + 0.5f); ++i) {
      if (holds()) return true;
      Frames(1);
    }
    return holds();
  }

  engine::SceneObject* Shown(std::string_view path) const { return FindShown(_world, path); }
  engine::Vec2 ScreenOf(const engine::SceneObject& object) const { return testing_support::ScreenOf(_world, object); }

  // A tap at a screen point, then the frame that delivers it.
  void TapAt(engine::Vec2 screenPoint);
  void Tap(const engine::SceneObject& object) { TapAt(ScreenOf(object)); }
  void Tap(const engine::Component& component) { Tap(component.Object()); }
  // A tap on the shown object at `path` (see FindShown); false, and no frame, when none shows.
  bool Tap(std::string_view path);

 private:
  engine::World& _world;
  float _frame;
};

}  // namespace testing_support
