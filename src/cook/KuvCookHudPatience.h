#pragma once
// The patience gauge in a customer's bubble: a fill that drains at Speed units a second while the
// game progresses, drawn through its own copy of a "_Fill" material and coloured from ColMax (full)
// to ColMin (empty). Raises worry below a half, angry below a quarter (at most one a frame) and
// empty when the fill would go below 0.
#include <memory>

#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Kuv::Cook {

class IKuvCookGameController;

class KuvCookHudPatience : public engine::Component {
 public:
  // Where a relaxed level's patience stops falling: worried, never angry or gone.
  static constexpr float kRelaxedFloor = 0.3f;
  struct InitOptions {
    float Speed = 0;  // fill lost per second
    engine::Color ColMax = engine::Color::Hex(0x94D0CC);
    engine::Color ColMin = engine::Color::Hex(0xFF7878);
    // ColMin + (ColMax - ColMin) * t, t clamped to 0..1.
    engine::Color GetColor(float t) const { return engine::Color::Lerp(ColMin, ColMax, engine::Clamp01(t)); }
  };

  Zelmo::Generic::ZObservable<bool>& IsEmpty() { return _isEmpty; }
  Zelmo::Generic::ZObservable<bool>& IsWorry() { return _isWorry; }
  Zelmo::Generic::ZObservable<bool>& IsAngry() { return _isAngry; }
  float CurFillAmount = 1;  // 1 full, 0 empty

  std::shared_ptr<engine::Material> mat;       // designer-set: a Fill material
  engine::SpriteRenderer* srTarget = nullptr;  // designer-set

  // Keeps both and puts a copy of mat of its own on srTarget.
  void Init(IKuvCookGameController& gc, const InitOptions& options);
  // Full, calm, coloured ColMax; the fill is drawn on the next frame.
  void Run();
  void FillMax() { Run(); }
  // Full and not empty; moods and colour stay.
  void Clear();
  const InitOptions& Options() const { return _initOptions; }
  const engine::Material* OwnMaterial() const { return _mat.get(); }

  void Update(float dt) override;

 private:
  void UpdateAmount();

  Zelmo::Generic::ZObservable<bool> _isEmpty{false};
  Zelmo::Generic::ZObservable<bool> _isWorry{false};
  Zelmo::Generic::ZObservable<bool> _isAngry{false};
  IKuvCookGameController* _gc = nullptr;
  std::shared_ptr<engine::Material> _mat;
  InitOptions _initOptions;
};

}  // namespace Kuv::Cook
