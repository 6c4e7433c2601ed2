#pragma once
// A ring that closes over a fixed number of seconds (preparation times), drawn through its own
// copy of an "_Arc2" material: 360 degrees at rest, 0 when done. Stops while the game cannot
// progress.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Material.h"
#include "tween/Interpolations.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::Cook {

class IKuvCookGameController;

class KuvCookHudRadialProgress : public engine::Component {
 public:
  static constexpr std::string_view kArc = engine::Material::kArc;

  std::function<void()> OnDone;
  std::function<void(float)> OnProgress;       // 0..1
  std::shared_ptr<engine::Material> mat;       // designer-set: an Arc2 material
  engine::SpriteRenderer* srTarget = nullptr;  // designer-set

  // Keeps both; puts its own copy of mat, at 360 degrees, on srTarget.
  void Init(IKuvCookGameController& gc, int duration);
  // Runs from 0 (again, when running).
  void Run();
  bool IsRunning() const { return _tw.has_value(); }
  const engine::Material* OwnMaterial() const { return _mat.get(); }

  void Update(float dt) override;

 private:
  IKuvCookGameController* _gc = nullptr;
  std::shared_ptr<engine::Material> _mat;
  // Kept in place with its timing: a machine runs a batch every few seconds.
  std::optional<Zelmo::Tween::InterpolationFloat> _tw;
  std::shared_ptr<Zelmo::Tween::Timing> _twTiming;
  int _duration = 0;
};

}  // namespace Kuv::Cook
