#pragma once
// The menu's title: it drops in from above the screen, sinks a little below its place and settles.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "tween/Interpolations.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Kuv::Cook::IceCream {

class KCICMenuTitle : public engine::Component {
 public:
  static constexpr float kDuration = 0.4f, kDelay = 0.2f;
  static constexpr engine::Vec2 kSink{0, -7};  // the control point below the place, in world units

  engine::SpriteRenderer* srBounds = nullptr;  // designer-set: its bounds are the title's size

  // Keeps the scene camera and the place the title is laid out at.
  void Init(engine::Camera* camera);
  // Drops the title in from above the screen, or, when a drop is under way, from where it is.
  void Animate(std::function<void()> onDone);
  bool IsAnimating() const { return _tw != nullptr; }
  engine::Vec2 RestPosition() const { return _restPos.value_or(engine::Vec2{}); }
  void Update(float dt) override;

 private:
  engine::Vec2 StartAboveScreen() const;
  void Place(engine::Vec2 p);

  std::unique_ptr<Zelmo::Tween::InterpolationFloat> _tw;
  engine::Camera* _cam = nullptr;
  std::optional<engine::Vec2> _restPos;
};

}  // namespace Kuv::Cook::IceCream
