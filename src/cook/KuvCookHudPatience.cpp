/*
 * Drains a customer's patience and reports the moods it passes through. Init supplies the game
 * controller and material, Run starts a full gauge, and Update lowers the fill and hands it to
 * UpdateAmount until empty is raised.
 */
#include "cook/KuvCookHudPatience.h"

#include <algorithm>

#include "cook/IKuvCookGameController.h"
#include "engine/SpriteRenderer.h"

namespace Kuv::Cook {

void KuvCookHudPatience::Init(IKuvCookGameController& gc, const InitOptions& options) {
  _gc = &gc;
  _initOptions = options;
  _mat = std::make_shared<engine::Material>(mat ? *mat : engine::Material(engine::MaterialKind::Fill));
  if (srTarget) srTarget->material = _mat;
}

void KuvCookHudPatience::Run() {
  // Moods are cleared only here; a fill that rises by other means does not take them back.
  _isWorry.Next(false);
  _isAngry.Next(false);
  if (srTarget) srTarget->color = _initOptions.ColMax;
  CurFillAmount = 1;
  _isEmpty.Next(false);
}

void KuvCookHudPatience::Clear() {
  CurFillAmount = 1;
  _isEmpty.Next(false);
}

void KuvCookHudPatience::Update(float dt) {
  if (!_gc || !_gc->CanUpdateGameProgress() || _isEmpty.Value()) return;
  // With Speed 0.1, a game speed of 2 and dt 0.5 the fill loses 0.1.
  CurFillAmount -= dt * _initOptions.Speed * _gc->GameSpeed();
  // Relaxed play: a customer may grow worried but waits for ever.
  if (_gc->IsRelaxed()) CurFillAmount = std::max(CurFillAmount, kRelaxedFloor);
  if (CurFillAmount < 0) {
    CurFillAmount = 0;
    _isEmpty.Next(true);
    return;
  }
  UpdateAmount();
}

void KuvCookHudPatience::UpdateAmount() {
  if (_mat) _mat->SetFloat(engine::Material::kFill, CurFillAmount);
  if (srTarget) srTarget->color = _initOptions.GetColor(CurFillAmount);
  // Returning after worry keeps the order of moods: a drop from 0.6 to 0.2 raises worry now and
  // angry on the next update.
  if (CurFillAmount < 0.5f && !_isWorry.Value()) {
    _isWorry.Next(true);
    return;
  }
  if (CurFillAmount < 0.25f && !_isAngry.Value()) _isAngry.Next(true);
}

}  // namespace Kuv::Cook
