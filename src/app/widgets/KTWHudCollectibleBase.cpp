/*
 * Holds a counter's value and passes each change to its label, its pulse and, on request, a sound.
 * Init comes first, since it creates the pulser and finds the sound manager that Set uses.
 */
#include "app/widgets/KTWHudCollectibleBase.h"

#include "progress/KCICSystem.h"

namespace Kuv {

void KTWHudCollectibleBase::Init(Zelmo::Core::ZEngine& engine, int defaultValue) {
  _value = defaultValue;
  _pulser = std::make_unique<KuvPulser>(&Object());
  _sys = engine.RequireSystem<Cook::IceCream::KCICSystem>();
  _sfxManager = engine.GetSystem<IGlobalAudioManager>();
  if (txt) txt->Init(_value);
}

void KTWHudCollectibleBase::Set(int newValue, bool playSfx) {
  if (!sfxAdded.empty() && playSfx && _sfxManager) _sfxManager->Play(sfxAdded);
  _value = newValue;
  if (txt) {
    if (playSfx)
      txt->Set(newValue);
    else
      txt->ForceSet(newValue);
  }
  if (_pulser) _pulser->Pulse();
}

void KTWHudCollectibleBase::OnPointerClick(engine::PointerEventData& /*e*/) { OnTap.Invoke(); }

void KTWHudCollectibleBase::Update(float dt) {
  if (_pulser) _pulser->Update(dt);
}

void KCICHudCoins::Init(Zelmo::Core::ZEngine& engine, int defaultValue) {
  KTWHudCollectibleBase::Init(engine, defaultValue);
  // Until the first change the counter shows defaultValue. The subscription is a member, so it
  // lasts no longer than the counter its callback uses.
  if (_sys) _coinsChanged = _sys->OnCoinsChanged.Add([this](int total) { Set(total, true); });
}

}  // namespace Kuv
