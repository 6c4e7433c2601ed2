#pragma once
// The dispensers of the counter: the cone stack, a flavour box, a topping bowl. Each shows its
// ingredient at the player's level of it and hands taps to the controller, which decides.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/SpriteRenderer.h"
#include "records/KCIceCreamModel.h"
#include "tween/KuvPulser.h"

namespace Kuv::Cook {

class KuvCookIceCreamController;

class KuvCookIceCone : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerClickHandler {
 public:
  engine::SpriteRenderer* sr = nullptr;  // designer-set

  KuvCookIceCone& Init(KuvCookIceCreamController& gc);
  void SetModel(const KCIceConeModel& model);
  const KCIceConeModel& Model() const { return _model; }

  // The squash and the tap sound come on the press; the action on the release.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  KCIceConeModel _model;
  KuvCookIceCreamController* _gc = nullptr;
  std::unique_ptr<KuvCookPulser> _pulser;
};

// One flavour box; a flavour the level does not offer shows its closed lid.
class KuvCookIceBox : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
 public:
  std::string id;                        // designer-set: the flavour this box stands for
  engine::SpriteRenderer* sr = nullptr;  // designer-set

  KuvCookIceBox& Init(KuvCookIceCreamController& gc);
  void SetModel(const KCIceCreamModel& model);
  void SetLocked();
  bool IsLocked() const { return _isLocked; }
  const KCIceCreamModel& Model() const { return _model; }

  // The squash and the tap sound come on the press; the action on the release.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  bool _isLocked = false;
  KCIceCreamModel _model;
  KuvCookIceCreamController* _gc = nullptr;
  std::unique_ptr<KuvCookPulser> _pulser;
};

// One topping bowl; closed (no model) until the level unlocks the topping.
class KuvCookIceToppingBox : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerClickHandler {
 public:
  std::string id;                            // designer-set: the topping id
  engine::SpriteRenderer* srLid = nullptr;   // designer-set: the closed lid
  engine::SpriteRenderer* srFill = nullptr;  // designer-set: the bowl's content

  KuvCookIceToppingBox& Init(KuvCookIceCreamController& gc);
  // Nothing changes unless isUnlocked: the bowl keeps its closed look.
  void SetModel(const KCIceToppingModel& model, bool isUnlocked);
  const std::optional<KCIceToppingModel>& Model() const { return _model; }
  bool IsAvailable() const { return _model.has_value(); }

  // The squash and the tap sound come on the press; the action on the release.
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  std::optional<KCIceToppingModel> _model;
  KuvCookIceCreamController* _gc = nullptr;
  std::unique_ptr<KuvCookPulser> _pulser;
};

}  // namespace Kuv::Cook
