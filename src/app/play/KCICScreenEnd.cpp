/*
 * Closes a level by instantiating the matching panel as a child of this object and fading it in.
 * Init must come before Show, which makes no panel without the controller. Show passes the
 * controller and the stat on to the new panel, and Update then raises the alpha from 0 to 1 over
 * kFadeDuration.
 */
#include "app/play/KCICScreenEnd.h"

#include "core/Assert.h"
#include "core/ResourcesExt.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace Kuv::Cook::IceCream {

KCICScreenEnd* KCICScreenEnd::Init(IKuvCookGameController& gc) {
  _gc = &gc;
  if (cg) cg->alpha = 0;
  return this;
}

void KCICScreenEnd::Show(const KCICEndingStat& stat) {
  Object().SetActive(true);
  // The type held by the variant picks the prefab: with the default pathResource a win loads
  // ending/EndingClear and a loss ending/EndingFail.
  const char* panel = std::holds_alternative<KuvCookEndingWinStatus>(stat) ? "EndingClear" : "EndingFail";
  const engine::Prefab* prefab =
      Zelmo::ResourcesExt::LoadResource<engine::Prefab>(Object().GetWorld(), pathResource + "/" + panel);
  if (!prefab || !_gc) return;
  engine::SceneObject* copy = Object().GetWorld().Instantiate(*prefab, &Object());
  copy->SetName("");
  _ending = copy->GetComponent<KTWEndingBase>();
  Zelmo::Assert::Null(_ending, std::string("KCICScreenEnd: the panel holds no ending: ") + panel);
  if (_ending) _ending->Init(*_gc, stat);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kFadeDuration);
  _tw->OnLerp = [this](float a) {
    if (cg) cg->alpha = a;
  };
}

void KCICScreenEnd::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
