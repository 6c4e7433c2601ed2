/*
 * Moves the tutorial's text box in and out and voices its line. Init has to run first, because it
 * records the laid-out position that each Show rises to. Show starts a tween that Update advances
 * frame by frame, and Hide drops both the tween and the voice.
 */
#include "app/play/KCICGameTutorPanel.h"

#include "core/ISceneStarter.h"
#include "core/ZEngine.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "locale/ZLocaleSystem.h"

namespace Kuv::Cook::IceCream {

engine::RectTransform* KCICGameTutorPanel::PanelRect() const { return Object().GetComponent<engine::RectTransform>(); }

void KCICGameTutorPanel::Init(Zelmo::Core::ISceneStarter& ss) {
  if (Zelmo::Core::ZEngine* engineObject = ss.Engine()) _locale = engineObject->RequireSystem<Zelmo::ZLocaleSystem>();
  if (engine::RectTransform* rect = PanelRect()) _initPos = rect->AnchoredPosition();
  Hide();
}

void KCICGameTutorPanel::Show(const std::string& text) {
  _voice.Hush();
  Object().SetActive(true);
  if (txt) txt->text = text;
  if (cg) cg->alpha = 0;
  engine::RectTransform* rect = PanelRect();
  if (rect) rect->SetAnchoredPosition(_initPos);
  // Halfway through, at t 0.5, the box has alpha 0.5 and sits 12.5 units below its place; the
  // clamp stops a t above 1 from lifting it past _initPos.
  const engine::Vec2 from = _initPos + engine::Vec2{0, -kRise};
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kShowSeconds);
  _tw->OnLerp = [this, rect, from](float t) {
    if (cg) cg->alpha = t;
    if (rect) rect->SetAnchoredPosition(from + (_initPos - from) * engine::Clamp01(t));
  };
  _tw->OnDone = [this] { _tw.reset(); };
}

void KCICGameTutorPanel::ShowLocaleText(std::string_view id) {
  // Show hushes the voice, so the new line can only be said after it. Without a language system or
  // a text for the id the box comes up empty, yet the id still goes to the voice.
  Show(_locale ? _locale->GetText(id).value_or("") : "");
  _voice.Say({std::string(id)});
}

void KCICGameTutorPanel::Hide() {
  _voice.Hush();
  _tw.reset();
  Object().SetActive(false);
}

void KCICGameTutorPanel::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
