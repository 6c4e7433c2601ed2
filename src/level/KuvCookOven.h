#pragma once
// The oven the player closes with a tap to bake a batch, and one place of the tray where a baked
// product stands. The generic kitchen parts; the cupcake tray uses them.
#include <functional>
#include <memory>
#include <string>

#include "core/ZEvent.h"
#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "engine/SpriteRenderer.h"
#include "tween/KuvPulser.h"

namespace Kuv {
class ISceneAudioController;
}

namespace Kuv::Cook {

class IKuvCookGameController;
class KuvCookHudRadialProgress;

struct KuvCookOvenModel {
  int lvl = 1;       // the oven's upgrade level
  int duration = 0;  // seconds to bake
  int slot = 0;      // products per batch
};

struct KuvCookOvenProductModel {
  int lvl = 1;  // the product ingredient's upgrade level
  explicit KuvCookOvenProductModel(int level = 1) : lvl(level) {}
};

class KuvCookOven : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::function<void()> OnStart;
  std::function<void()> OnBaked;

  KuvCookHudRadialProgress* timer = nullptr;  // designer-set ring
  engine::SpriteRenderer* srBody = nullptr;
  engine::SpriteRenderer* srOpen = nullptr;
  engine::SpriteRenderer* srClose = nullptr;
  engine::SpriteRenderer* srBaking = nullptr;  // the glow while baking
  std::string sfxBakeStart;
  std::string sfxBakeDone;

  virtual ~KuvCookOven() = default;
  // Shows the oven open and empty.
  virtual void Init(IKuvCookGameController& gc, const KuvCookOvenModel& model);
  const KuvCookOvenModel& Model() const { return _model; }
  Zelmo::Generic::ZObservable<bool>& IsOpen() { return _isOpen; }

  // An open oven closes and bakes; a baking one only pulses.
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 private:
  void OnOpenChanged(bool open);
  void Bake();
  void BakingDone();

  KuvCookOvenModel _model;
  Zelmo::Generic::ZObservable<bool> _isOpen{false};
  std::unique_ptr<KuvCookPulser> _pulser;
  ISceneAudioController* _sfx = nullptr;
  Zelmo::Generic::ZScopedSubscription _openSubscription;
};

class KuvCookOvenProduct : public engine::Component {
 public:
  engine::SpriteRenderer* srBounds = nullptr;  // the slot; its width spaces the slots
  engine::SpriteRenderer* srTarget = nullptr;  // the product
  std::string resourcePrefix;                  // designer-set path prefix of the product sprite

  // The slot at sortOrder, the product above it, hidden.
  void Init(const KuvCookOvenProductModel& model, int sortOrder);
  const KuvCookOvenProductModel& Model() const { return _model; }
  void Show();
  void Hide();
  bool IsShowing() const { return srTarget->Enabled(); }
  void Update(float dt) override;

 private:
  KuvCookOvenProductModel _model;
  std::unique_ptr<KuvCookPulser> _pulser;
};

}  // namespace Kuv::Cook
