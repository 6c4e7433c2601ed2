/*
 * Counts how long a pointer is held on an object and raises a tap when the time is full.
 * OnPointerDown creates the timer, UpdatePress advances it, and its callbacks raise Progress and
 * then OnTap. Reset is the shared way out for a release and for a pointer that slid off. The UI
 * form draws by listening to Progress and OnReset.
 */
#include "ui/KuvHudPressToTap.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "core/ISceneStarter.h"
#include "core/TransformExt.h"
#include "core/ZEngine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Raycast.h"
#include "engine/World.h"

namespace Kuv {

void KuvHudPressToTap::InitPress(Zelmo::Core::ISceneStarter& starter) {
  _init.Done();
  Zelmo::Core::ZEngine* gameEngine = starter.Engine();
  auto* audio = gameEngine ? gameEngine->GetSystem<Zelmo::Audio::ZAudioSystem>() : nullptr;
  _sfx = audio ? audio->GetManager<Zelmo::Audio::ZSfxManager>() : nullptr;
}

void KuvHudPressToTap::OnPointerDown(engine::PointerEventData& e) {
  _init.Pressed(*this);
  _pointerId = e.pointerId;
  Zelmo::TransformExt::SetScale(*this, scaleStart);
  if (_sfx && !sfxPress.empty()) _sfx->PlaySound(sfxPress);
  _timer = std::make_unique<Zelmo::Chrono::ObservableTimer>(durationPress);
  _timer->Progress = [this](float t) { Progress.Invoke(t); };
  _timer->OnDone = [this] {
    // Cleared before OnTap, so listeners already see IsHolding as false. The later release still
    // goes through Reset and raises OnReset.
    _timer.reset();
    OnTap.Invoke();
  };
}

void KuvHudPressToTap::OnPointerUp(engine::PointerEventData&) { Reset(); }

void KuvHudPressToTap::Reset() {
  _timer.reset();
  OnReset.Invoke();
  Zelmo::TransformExt::SetScale(*this, scaleEnd);
  if (_sfx && !sfxPress.empty()) _sfx->StopAudioByName(sfxPress);
}

bool KuvHudPressToTap::PointerLeft() const {
  for (const engine::PointerState& p : GetWorld().GetInput().Pointers()) {
    if (p.id != _pointerId) continue;
    engine::SceneObject* under = engine::Raycast(GetWorld(), p.position);
    // Children of the button count as the button; hitting nothing counts as having left.
    return !under || !(under == &Object() || under->IsChildOf(&Object()));
  }
  return false;
}

void KuvHudPressToTap::UpdatePress(float dt) {
  if (!_timer) return;
  // Checked before the timer moves, so a frame that finds the pointer off the button can't
  // complete the hold.
  if (PointerLeft()) {
    Reset();
    return;
  }
  _timer->UpdateTimer(dt);
}

void KuvHudPressToTapUI::InitPress(Zelmo::Core::ISceneStarter& starter) {
  KuvHudPressToTap::InitPress(starter);
  ShowProgress(0);
  Progress.Add([this](float t) { ShowProgress(t); });
  OnReset.Add([this] { ShowProgress(0); });
}

void KuvHudPressToTapUI::ShowProgress(float t) {
  if (!target) return;
  target->fillAmount = t;
  target->color = engine::Color::Lerp(colStart, colEnd, engine::Clamp01(t));
}

}  // namespace Kuv
