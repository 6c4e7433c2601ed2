/*
 * Runs an icon that slides in and out along a curve, shakes once it has arrived and fades from one
 * app to the next. Update drives the curve, shake, timer and fade; when the timer ends, ShowNext
 * renders the next app and starts the timer again. A tap takes the current app's address to the
 * parental gate, and OnOpen is called from there.
 */
#include "services/KuvIconMoreGames.h"

#include "core/ZEngine.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "services/KuvParentalGate.h"
#include "services/KuvReviewSystem.h"

namespace Kuv {

std::string KuvIconMoreGames::AppModel::Url() const {
  KuvPlatformDependentString url(iosUrl, googleUrl);
  // The web player opens the app's web page, which the record holds.
  url.web = webUrl;
  return url.Get();
}

// Null when there are no models, so callers must check before use.
const KuvIconMoreGames::AppModel* KuvIconMoreGames::CurModel() const {
  return _curModelIdx < models.size() ? &models[_curModelIdx] : nullptr;
}

KuvIconMoreGames* KuvIconMoreGames::Init(Zelmo::Core::ISceneStarter& /*starter*/) {
  _rt = Object().GetComponent<engine::RectTransform>();
  SetPosition(hidePos);
  Object().SetActive(false);
  if (txtAd) txtAd->Object().SetActive(KuvPlatformChecker(GetWorld().GetResources()).IsGoogle());
  ScheduleNext();
  return this;
}

void KuvIconMoreGames::SetPosition(engine::Vec2 p) {
  if (_rt) _rt->SetAnchoredPosition(p);
}

void KuvIconMoreGames::Show(bool flag, std::function<void()> onDone) {
  if (flag) {
    Object().SetActive(true);
    Render();
  }
  engine::Vec2 from = flag ? hidePos : showPos, to = flag ? showPos : hidePos;
  // controlPos is an offset from the midpoint of the path, not a position: ends (0, 0) and (100,
  // 0) with offset (0, 50) bend the curve towards (50, 50).
  engine::Vec2 control = (from + to) * 0.5f + controlPos;
  _bezier = std::make_unique<Zelmo::Tween::ZBezierCurve>(from, to, control, durationMove, 0);
  _bezier->Cur = [this](engine::Vec2 p) { SetPosition(p); };
  _bezier->OnDone = [this, flag, onDone = std::move(onDone)] {
    // On hiding, the object is switched off only here, so it stays visible on its way out.
    Object().SetActive(flag);
    if (flag) StartShake();
    if (onDone) onDone();
  };
}

void KuvIconMoreGames::StartShake() {
  _twShake.emplace(Zelmo::Tween::ZSmoothPingPong::InitOptions{1.5f, 0},
                   Zelmo::Tween::PingPongOptions{-2, 2, 0.2f, 0, 4});
  _twShake->Current = [this](float z) { Object().SetLocalRotation(z); };
  _twShake->OnDone = [this] { StartShake(); };
}

void KuvIconMoreGames::Render() {
  const AppModel* model = CurModel();
  if (!model) return;
  if (txtDesc) txtDesc->text = model->desc;
  if (imgIcon) imgIcon->sprite = GetWorld().GetResources().LoadSprite(model->sprite);
  auto setAlpha = [this](float a) {
    if (imgIcon) imgIcon->color.a = a;
    if (txtDesc) txtDesc->color.a = a;
  };
  // Set at once, so the new icon and text do not flash at full strength before the first fade
  // step.
  setAlpha(0);
  _twFade = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, durationFade);
  _twFade->OnLerp = setAlpha;
}

void KuvIconMoreGames::ScheduleNext() { _delayer = std::make_unique<Zelmo::Chrono::ObservableTimer>(delayShowNext); }

void KuvIconMoreGames::ShowNext() {
  // A single app needs no cycling, so the timer is not started again; an empty list never reaches
  // the modulo.
  if (models.size() <= 1) return;
  _curModelIdx = (_curModelIdx + 1) % models.size();
  Render();
  ScheduleNext();
}

void KuvIconMoreGames::OnPointerClick(engine::PointerEventData& /*e*/) {
  const AppModel* model = CurModel();
  if (!model) return;
  std::string address = model->Url();
  if (auto* engineObject = Zelmo::Core::ZEngine::Instance())
    if (auto* gate = engineObject->GetSystem<KuvParentalGate>(false))
      gate->OpenAddress(address, [this, address] {
        if (OnOpen) OnOpen(address);
      });
  // Moves on without waiting for the gate's answer, which is why the callback holds its own copy
  // of the address.
  ShowNext();
}

void KuvIconMoreGames::Update(float dt) {
  // The curve's end may start a new one (Show from onDone): only the finished one is dropped.
  if (auto* curve = _bezier.get(); curve && !curve->Update(dt) && _bezier.get() == curve) _bezier.reset();
  if (_twShake) _twShake->Update(dt);
  if (_delayer && !_delayer->UpdateTimer(dt)) {
    // Cleared before ShowNext, which may store a new timer here; clearing afterwards would throw
    // that one away and stop the cycle.
    _delayer.reset();
    ShowNext();
  }
  if (_twFade && !_twFade->Run(dt)) _twFade.reset();
}

}  // namespace Kuv
