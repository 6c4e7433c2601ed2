#pragma once
// The ice cream the player builds at the counter: a cone first, then scoops stacked one above the
// other up to the level's limit, then at most one topping. A tap offers it to the waiting
// customers through the controller; a second tap within 300 ms throws it away.
#include <memory>
#include <optional>

#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/Prefab.h"
#include "engine/SpriteRenderer.h"
#include "level/KuvCacheGO.h"
#include "records/KCIceCreamModel.h"
#include "records/KCIceOrderModel.h"
#include "tween/KuvPulser.h"
#include "ui/KuvDoubleTapChecker.h"

namespace engine {
class ParticleEffect;
}

namespace Kuv::Cook {

class KuvCookIceCreamController;

// One scoop of the ice cream being built.
class KuvCookIce : public engine::Component {
 public:
  engine::SpriteRenderer* sr = nullptr;  // designer-set

  const KCIceCreamModel& Model() const { return _model; }
  // Shows the flavour at its level, drawn over scoops of a lower idx, at local y.
  void SetModel(const KCIceCreamModel& model, int idx, float y);
  void Clear();

 private:
  KCIceCreamModel _model;
};

// The topping on top of the ice cream being built.
class KuvCookIceTopping : public engine::Component {
 public:
  engine::SpriteRenderer* srTarget = nullptr;  // designer-set

  const std::optional<KCIceToppingModel>& Model() const { return _model; }
  void Init();
  // Shows the topping at its level at the world position pos, with a pulse.
  void SetModel(const KCIceToppingModel& model, engine::Vec3 pos);
  void Clear();
  void Update(float dt) override;

 private:
  std::optional<KCIceToppingModel> _model;
  std::unique_ptr<KuvCookPulser> _pulser;
};

class KuvCookIceCream : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerClickHandler {
 public:
  static constexpr double kDoubleTapMs = 300;

  Zelmo::Generic::ZEvent<> OnUpdated;  // after the cone, a scoop or the topping is added

  engine::SpriteRenderer* srCone = nullptr;  // designer-set
  engine::Prefab templateIce;                // a KuvCookIce
  engine::SceneObject* parentIce = nullptr;  // the scoops go under it
  engine::Prefab templateTopping;            // a KuvCookIceTopping
  engine::Prefab templateFxReady;            // a particle effect shown while a cone is set

  // The controller's level sets the scoop limit; x is the ice cream's local x.
  void Init(KuvCookIceCreamController& gc, float x);
  void SetConeModel(const KCIceConeModel& model);
  // Ignored without a cone or with the stack full.
  void AddCream(const KCIceCreamModel& model);
  // Ignored without a cone, without a scoop, or with a topping already on.
  void AddTopping(const KCIceToppingModel& model);
  // Back to an empty counter: no cone, no scoop, no topping, no tap history.
  void ClearCurrent();

  const std::optional<KCIceConeModel>& ConeModel() const { return _coneModel; }
  const std::optional<KCIceToppingModel>& ToppingModel() const { return _toppingModel; }
  bool HasCone() const { return _coneModel.has_value(); }
  bool HasTopping() const { return _toppingModel.has_value(); }
  bool HasCream() const { return !_cacheCream->ActiveItems().empty(); }
  bool HasCreamFull() const { return CreamCount() == _maxCreamStack; }
  int CreamCount() const { return static_cast<int>(_cacheCream->ActiveItems().size()); }
  float ConeWidth() const;
  // What is built, as an order item: the cone's id (none without), the scoops bottom up and the
  // topping's id (none without). Rebuilt in place at each call (a tap asks for it several times),
  // so the storage is kept: hold the reference only while the ice cream does not change.
  const KCIceCreamOrderModel& OrderModel() const;

  // The squash and the tap sound on the press; serving or the double tap on the release.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  void Changed();

  KuvCookIceCreamController* _gc = nullptr;
  std::optional<KCIceConeModel> _coneModel;
  std::optional<KCIceToppingModel> _toppingModel;
  std::unique_ptr<KuvCookPulser> _pulser;
  std::unique_ptr<KuvCacheGO<KuvCookIce>> _cacheCream;
  std::unique_ptr<KuvDoubleTapChecker> _doubleTapCheck;
  int _maxCreamStack = 1;
  KuvCookIceTopping* _topping = nullptr;
  engine::SceneObject* _fxReady = nullptr;
  mutable KCIceCreamOrderModel _built;  // OrderModel's
};

}  // namespace Kuv::Cook
