/*
 * Wires a yes/no pop-up to sound and text, and moves it by one tween that UpdatePopUp ticks. The
 * object's active state is the record of shown or hidden: Show activates it before moving in and
 * deactivates it only after moving out. Both buttons get their listeners through one helper, so a
 * tap plays its sound before the caller's action.
 */
#include "ui/KuvUIPopConfirm.h"

#include "audio/ZAudioSystem.h"
#include "audio/ZSfxManager.h"
#include "core/Assert.h"
#include "core/ISceneStarter.h"
#include "core/ZEngine.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "locale/ZLocaleSystem.h"
#include "tween/ZTweenFactory.h"

namespace Kuv {

void KuvUIPopConfirm::Init(Zelmo::Core::ISceneStarter& sceneStarter) {
  Zelmo::Core::ZEngine* gameEngine = sceneStarter.Engine();
  Zelmo::Assert::Null(gameEngine, &Object(), "KuvUIPopConfirm: the scene starter has no engine");
  if (gameEngine) {
    if (auto* audio = gameEngine->GetSystem<Zelmo::Audio::ZAudioSystem>())
      _sfx = audio->GetManager<Zelmo::Audio::ZSfxManager>();
    // Null here means that either the audio system or its manager is missing; taps then make no
    // sound but still run their actions.
    Zelmo::Assert::Null(_sfx, &Object(), "KuvUIPopConfirm: the audio system has no ZSfxManager");
    _locale = gameEngine->GetSystem<Zelmo::ZLocaleSystem>();
  }
  _rt = Object().GetComponent<engine::RectTransform>();
  // A key without a text leaves the label empty.
  if (txtContent && _locale) txtContent->text = _locale->GetText(locTextId).value_or("");
}

void KuvUIPopConfirm::Show(bool flag, std::function<void()> onDone) {
  // The object stays active while it moves out, so Show(true) during that time does nothing and
  // its onDone is not run; Show(false) during the move in replaces that move and starts from
  // showPos.
  if (flag == Object().ActiveSelf()) return;
  if (flag) Object().SetActive(true);
  Zelmo::Tween::ZTweenFactory::BezierMoveOptions options;
  options.From = flag ? hidePos : showPos;
  options.To = flag ? showPos : hidePos;
  options.Duration = durationShow;
  options.ControlPoint = {50, 50};
  options.CurPos = [this](engine::Vec2 p) { Object().SetLocalPosition({p, Object().LocalPosition().z}); };
  options.OnDone = [this, flag, onDone = std::move(onDone)] {
    Object().SetActive(flag);
    _twMove.reset();  // first: onDone may start the next move
    if (onDone) onDone();
  };
  _twMove = Zelmo::Tween::ZTweenFactory::BezierMove(options);
}

void KuvUIPopConfirm::UpdatePopUp(float dt) {
  if (_twMove) _twMove->Run(dt);
}

KuvUIPopConfirm& KuvUIPopConfirm::Reset() {
  if (btnYes) btnYes->onClick.RemoveAllListeners();
  if (btnNo) btnNo->onClick.RemoveAllListeners();
  return *this;
}

KuvUIPopConfirm& KuvUIPopConfirm::Yes(std::function<void()> onTap) {
  AddListener(btnYes, sfxYes, std::move(onTap));
  return *this;
}

KuvUIPopConfirm& KuvUIPopConfirm::No(std::function<void()> onTap) {
  AddListener(btnNo, sfxNo, std::move(onTap));
  return *this;
}

void KuvUIPopConfirm::AddListener(engine::Button* button, const std::string& sfx, std::function<void()> onTap) {
  if (!button) return;
  // Holds its own copy of sfx, so later changes of sfxYes or sfxNo do not reach listeners already
  // added.
  button->onClick.AddListener([this, sfx, onTap = std::move(onTap)] {
    if (_sfx) _sfx->PlaySound(sfx);
    if (onTap) onTap();
  });
}

}  // namespace Kuv
