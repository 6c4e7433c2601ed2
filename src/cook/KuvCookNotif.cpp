/*
 * Moves one box through a single tween slot, _tw: Show slides it in from HiddenY to _initY and
 * Hide fades it out, each replacing whatever tween was there. An alert chains the two by starting
 * Hide when Show is done, while a question stays until its asker hides it. Button taps and back
 * requests both end in Answer. InitSceneController has to run first, since it wires the buttons
 * and records the resting position.
 */
#include "cook/KuvCookNotif.h"

#include "audio/ISceneAudioController.h"
#include "core/StringExt.h"
#include "core/ZEngine.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "locale/ZLocale.h"

namespace Kuv::Cook {

void KuvCookNotif::InitSceneController(Zelmo::Core::ISceneStarter& sceneStarter) {
  _sfx = sceneStarter.GetController<ISceneAudioController>();
  Zelmo::Core::ZEngine* engine = sceneStarter.Engine();
  _locale = engine ? engine->GetSystem<Zelmo::ZLocale>() : nullptr;
  if (btnYes) btnYes->onClick.AddListener([this] { Yes(); });
  if (btnNo) btnNo->onClick.AddListener([this] { No(); });
  if (btnOk) btnOk->onClick.AddListener([this] { Ok(); });
  // Read before ForceHide moves the box away, or the hidden position would become the resting one.
  if (box) _initY = box->AnchoredPosition().y;
  ForceHide();
}

void KuvCookNotif::Alert(const std::string& text, float duration, float hideDelay) {
  if (IsVisible() && txt && Zelmo::StringExt::CompareStandard(txt->text, text)) return;
  ShowButtons(false, false);
  SetContent(text);
  Show(duration, [this, duration, hideDelay] { Hide(duration, hideDelay); });
}

void KuvCookNotif::AlertLocale(const std::string& localeId, float duration, float hideDelay) {
  // Worked out before Alert, which puts the new text in txt and would make every alert look
  // repeated. A repeated alert is not spoken again.
  const bool repeated = IsVisible() && txt && Zelmo::StringExt::CompareStandard(txt->text, LocaleText(localeId));
  Alert(LocaleText(localeId), duration, hideDelay);
  if (!repeated) _voice.Say({localeId});
}

KuvCookNotif& KuvCookNotif::ShowYesNo(const std::string& text, std::function<void()> onYes,
                                      std::function<void()> onNo) {
  _onYes = std::move(onYes);
  _onNo = std::move(onNo);
  SetContent(text);
  ShowButtons(true, false);
  Show(0.3f, {});
  return *this;
}

KuvCookNotif& KuvCookNotif::ShowYesNoLocale(const std::string& textId, std::function<void()> onYes,
                                            std::function<void()> onNo) {
  ShowYesNo(LocaleText(textId), std::move(onYes), std::move(onNo));
  _voice.Say({textId});
  return *this;
}

KuvCookNotif& KuvCookNotif::ShowOk(const std::string& text, std::function<void()> onOk) {
  _onOk = std::move(onOk);
  SetContent(text);
  ShowButtons(false, true);
  Show(0.3f, {});
  return *this;
}

KuvCookNotif& KuvCookNotif::SetContent(const std::string& text) {
  if (txt) txt->text = text;
  return *this;
}

void KuvCookNotif::Yes() { Answer(sfxYes, _onYes); }
void KuvCookNotif::No() { Answer(sfxNo, _onNo); }
void KuvCookNotif::Ok() { Answer(sfxOk, _onOk); }

void KuvCookNotif::Answer(const std::string& sfx, std::function<void()>& callback) {
  _back.Clear();
  if (_sfx) _sfx->Play(sfx);
  // The slot is emptied before the call, so a second tap plays the sound but answers nothing, and
  // an answer that asks a new question keeps the callback it stores.
  auto answer = std::exchange(callback, {});
  if (answer) answer();
}

void KuvCookNotif::Show(float duration, std::function<void()> onDone) {
  if (_sfx) _sfx->Play(sfxShow);
  if (box) box->Object().SetActive(true);
  const float start = HiddenY();
  // Placed at once so that the box does not appear at its old position before the first tween
  // step.
  PlaceBox(start, 0.1f);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, duration);
  _tw->OnLerp = [this, start](float t) {
    t = engine::Clamp01(t);
    // From a start of 200 to an _initY of 50, t = 0.5 gives y = 125 and alpha 0.55.
    PlaceBox(start + (_initY - start) * t, 0.1f + 0.9f * t);
  };
  _tw->OnDone = std::move(onDone);
}

void KuvCookNotif::Hide(float duration, float delay, std::function<void()> onDone) {
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, duration, delay);
  _tw->OnLerp = [this](float t) {
    if (cg) cg->alpha = 1 - engine::Clamp01(t);
  };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    auto done = onDone;
    _tw.reset();
    ForceHide();
    if (done) done();
  };
}

void KuvCookNotif::ForceHide() {
  // Voice and back handler are released before the box check, so this happens without a box too.
  _voice.Hush();
  _back.Clear();
  if (!box) return;
  PlaceBox(HiddenY(), cg ? cg->alpha : 1);
  box->Object().SetActive(false);
}

bool KuvCookNotif::IsVisible() const { return box && box->Object().ActiveSelf(); }

void KuvCookNotif::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void KuvCookNotif::ShowButtons(bool yesNo, bool ok) {
  if (btnYes) btnYes->Object().SetActive(yesNo);
  if (btnNo) btnNo->Object().SetActive(yesNo);
  if (btnOk) btnOk->Object().SetActive(ok);
  // An alert has nothing to answer, so it also drops the back handler of a question it replaces.
  if (!yesNo && !ok) return _back.Clear();
  _back.Set(GetWorld().GetAppEvents(), [this, yesNo] {
    yesNo ? No() : Ok();
    return true;
  });
}

void KuvCookNotif::PlaceBox(float y, float alpha) {
  if (box) box->SetAnchoredPosition({box->AnchoredPosition().x, y});
  if (cg) cg->alpha = alpha;
}

float KuvCookNotif::HiddenY() const { return box ? box->GetRect().w : 0; }

std::string KuvCookNotif::LocaleText(const std::string& id) const {
  // Falls back to the id itself when there is no locale system or no text for it.
  return _locale ? _locale->GetText(id).value_or(id) : id;
}

}  // namespace Kuv::Cook
