#pragma once
// A particle effect that flies along a quadratic curve: Init clones the effect under this object
// and hides it; each Move shows it, plays the effect and carries this object from one point to
// another, then stops the effect and hides it again. Ticked by the engine every frame.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "tween/ZBezierCurve.h"

namespace engine {
class ParticleEffect;
}

namespace Kuv {

class KuvBezierFx : public engine::Component {
 public:
  struct Options {
    float Duration = 1;          // seconds of a move
    engine::Vec2 Control{0, 0};  // offset of the control point from the midpoint
  };

  engine::Prefab fxTemplate;  // designer-set: an object with a particle effect

  // Clones the effect as a child at local (0, 0) and hides this object.
  void Init(const Options& options);
  // Flies from from to to (world points); progress gets the linear fraction of each step and
  // onDone runs after the effect stopped and this object was hidden.
  void Move(engine::Vec2 from, engine::Vec2 to, std::function<void()> onDone = {},
            std::function<void(float)> progress = {});

  void Update(float dt) override;

  engine::ParticleEffect* Effect() const { return _fx; }
  bool IsMoving() const { return _curve != nullptr; }

 private:
  void PlaceAt(engine::Vec2 point);

  engine::ParticleEffect* _fx = nullptr;  // the clone
  std::unique_ptr<Zelmo::Tween::ZBezierCurve> _curve;
  Options _options;
};

}  // namespace Kuv
