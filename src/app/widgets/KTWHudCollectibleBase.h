#pragma once
// The coin and candy counters the store and the menu show: a number that counts or jumps to its
// new value, and a pulse. The coin counter follows the player's coin total by itself.
#include <memory>
#include <string>

#include "app/widgets/KuvResponsiveNumber.h"
#include "audio/IGlobalAudioManager.h"
#include "core/ZEngine.h"
#include "core/ZEvent.h"
#include "engine/Component.h"
#include "engine/Pointer.h"
#include "tween/KuvPulser.h"

namespace Kuv::Cook::IceCream {
class KCICSystem;
}

namespace Kuv {

class KTWHudCollectibleBase : public engine::Component, public engine::IPointerClickHandler {
 public:
  Zelmo::Generic::ZEvent<> OnTap;
  KuvResponsiveText* txt = nullptr;  // designer-set
  std::string sfxAdded;              // designer-set sound name

  virtual void Init(Zelmo::Core::ZEngine& engine, int defaultValue);
  // With playSfx the label counts to the value and the sound plays; without, it jumps. Pulses.
  void Set(int newValue, bool playSfx);
  int Value() const { return _value; }
  void OnPointerClick(engine::PointerEventData& e) override;
  void Update(float dt) override;

 protected:
  int _value = 0;
  Cook::IceCream::KCICSystem* _sys = nullptr;
  IGlobalAudioManager* _sfxManager = nullptr;
  std::unique_ptr<KuvPulser> _pulser;
};

class KCICHudCoins : public KTWHudCollectibleBase {
 public:
  // Also follows the coin total from then on.
  void Init(Zelmo::Core::ZEngine& engine, int defaultValue) override;

 private:
  Zelmo::Generic::ZScopedSubscription _coinsChanged;
};

class KCICHudCandies : public KTWHudCollectibleBase {};

}  // namespace Kuv
