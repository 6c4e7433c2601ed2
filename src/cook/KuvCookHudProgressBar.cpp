/*
 * A step changes the count, label and full flag at once, while the drawn fill catches up as Update
 * runs the tween. Init comes first, as it sets the maximum and creates the pulser.
 */
#include "cook/KuvCookHudProgressBar.h"

#include "engine/Image.h"
#include "engine/Text.h"

namespace Kuv::Cook {

void KuvCookHudProgressBar::Init(int maxStep, int initStep) {
  _pulser = std::make_unique<KuvPulser>(&Object());
  _maxStep = maxStep;
  _curStep = initStep;
  SetCurFill(FillOf(initStep));
  UpdateLabel();
}

void KuvCookHudProgressBar::AddStep(std::function<void()> onDone) {
  if (_isFull.Value()) return;
  ++_curStep;
  // With a maximum of 4, the step from 1 to 2 fills from 0.25 to 0.5.
  FillTo(FillOf(_curStep), std::move(onDone));
  if (_curStep >= _maxStep) _isFull.Next(true);
  UpdateLabel();
}

void KuvCookHudProgressBar::FillTo(float fill, std::function<void()> onDone) {
  if (_pulser) _pulser->Pulse();
  // A fill begun during another replaces its onDone, which is then not called.
  _onFilled = std::move(onDone);
  _tw.emplace(Zelmo::Tween::Reused(_twTiming, durationAdd), _curFill, fill);
  _tw->OnLerp = [this](float f) { SetCurFill(f); };
  _tw->OnDone = [this] {
    // Taken out before the call, so onDone can start another fill.
    auto done = std::move(_onFilled);
    _onFilled = nullptr;
    _tw.reset();
    if (done) done();
  };
}

void KuvCookHudProgressBar::SetText(const std::string& txt) {
  if (txtIndicator) txtIndicator->text = txt;
}

void KuvCookHudProgressBar::SetCurFill(float fill) {
  _curFill = fill;
  if (imgFill) imgFill->fillAmount = fill;
}

void KuvCookHudProgressBar::UpdateLabel() { SetText(std::to_string(_curStep) + "/" + std::to_string(_maxStep)); }

void KuvCookHudProgressBar::Update(float dt) {
  if (_tw) _tw->Run(dt);
  if (_pulser) _pulser->Update(dt);
}

}  // namespace Kuv::Cook
