/*
 * Runs one action when a press on the object is released inside a screen rectangle, and drives a
 * pooled effect alongside its visibility. Init has to come before Show for the effect to play,
 * since the pool pointer is null until then. A press shrinks the object; the release restores its
 * scale whether or not the action ran.
 */
#include "ui/KuvHudBuyAll.h"

#include "core/ISceneStarter.h"
#include "core/TransformExt.h"
#include "core/ZEngine.h"
#include "engine/RectTransform.h"
#include "locale/KuvLocaleText.h"
#include "locale/ZLocaleSystem.h"
#include "ui/ZParticlePool.h"

namespace Kuv {

KuvHudBuyAll* KuvHudBuyAll::Init(Zelmo::Core::ISceneStarter& starter, engine::Camera* camera,
                                 std::function<void()> onTap) {
  _init.Done();
  // With neither btn nor a rectangle of its own, _rt stays null and no release runs the action.
  _rt = btn ? btn : Object().GetComponent<engine::RectTransform>();
  _camera = camera;
  _onTap = std::move(onTap);
  _particlePool = starter.GetController<Zelmo::TwoDee::ZParticlePool>();
  Zelmo::Core::ZEngine* gameEngine = starter.Engine();
  _locale = gameEngine ? gameEngine->GetSystem<Zelmo::ZLocaleSystem>() : nullptr;
  _localeTexts = Object().GetComponentsInChildren<KuvLocaleText>(true);
  // Without an engine there is no locale, and the texts are left unbound.
  if (_locale)
    for (KuvLocaleText* text : _localeTexts) text->InitLocaleText(*_locale);
  return this;
}

KuvHudBuyAll* KuvHudBuyAll::Show(bool flag) {
  if (_particlePool && !particle.empty()) {
    if (flag) {
      _particlePool->Activate(particle, Object());
    } else {
      _particlePool->Stop(particle);
    }
  }
  Object().SetActive(flag);
  return this;
}

void KuvHudBuyAll::OnPointerDown(engine::PointerEventData&) {
  _init.Pressed(*this);
  Zelmo::TransformExt::SetScale(*this, 0.95f);
}

// Overlay canvases map straight to the screen, so the rectangle is tested in screen pixels.
void KuvHudBuyAll::OnPointerUp(engine::PointerEventData& e) {
  if (_rt && engine::RectTransform::RectangleContainsScreenPoint(*_rt, e.position) && _onTap) _onTap();
  Zelmo::TransformExt::SetScale(*this, 1);
}

}  // namespace Kuv
