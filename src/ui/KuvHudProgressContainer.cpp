/*
 * Turns added amounts into fills, ticks and completion reports by chaining observables. The
 * container's Fill finds a button by id and raises its Percentage; the button's listener draws the
 * value and, at full, sets IsComplete. The container subscribes to that in InitContainer, reports
 * the item and sets IsDone once AllDone holds. UpdateContainer keeps the pulses running.
 */
#include "ui/KuvHudProgressContainer.h"

#include <algorithm>

#include "core/Assert.h"
#include "core/ImageExtensions.h"
#include "core/StringExt.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace Kuv {

// --- button --------------------------------------------------------------------------------------

void KuvHudProgress::InitProgress(const SpriteModel& model, float p) {
  _rt = Object().GetComponent<engine::RectTransform>();
  _model = model;
  if (imgContent) {
    imgContent->sprite = model.sprite;
    float side = _rt ? std::max(_rt->Size().x, _rt->Size().y) : 0;
    // A button of 100 by 60 with sizeScale 0.8 passes 80. Without a rectangle the side is 0 and
    // the picture keeps its size.
    if (side > 0) Zelmo::ImageExtensions::SetMaxSize(*imgContent, side * sizeScale);
  }
  // Subscribed before Next, so the starting value is drawn too.
  _onPercentage = Percentage.Subscribe(this, &KuvHudProgress::OnPercentage);
  Percentage.Next(p);
}

// Every change at or past full tells again that the button is complete.
void KuvHudProgress::OnPercentage(float value) {
  // Only the drawn fill is clamped: 0.9 plus 0.3 leaves Percentage at 1.2 and the image at 1.
  if (imgFilled) imgFilled->fillAmount = engine::Clamp01(value);
  if (imgTick) imgTick->Object().SetActive(value >= 1);
  if (value >= 1) IsComplete.Next(true);
}

void KuvHudProgress::Fill(float amount) {
  Percentage.Next(Percentage.Value() + amount);
  // Replaces a pulse still running, so quick additions start it over.
  _twPulse = Zelmo::Tween::ZTweenFactory::Pulse();
  _twPulse->OnLerp = [this](engine::Vec2 s) { Object().SetLocalScale({s.x, s.y, Object().LocalScale().z}); };
  _twPulse->OnDone = [this] { _twPulse.reset(); };
}

void KuvHudProgress::UpdateProgress(float dt) {
  if (_twAdd) _twAdd->Run(dt);
  if (_twPulse) _twPulse->Update(dt);
}

// --- container -----------------------------------------------------------------------------------

bool KuvHudProgressContainer::AllDone() const {
  // True when there are no buttons, though IsDone is set only from a button's completion.
  return std::all_of(_progressBtns.begin(), _progressBtns.end(), [](auto* b) { return b->IsComplete.Value(); });
}

void KuvHudProgressContainer::InitContainer(const std::vector<SpriteModel>& models) {
  if (!templateProgress) return;
  for (const SpriteModel& model : models) {
    engine::SceneObject* copy = GetWorld().Instantiate(templateProgress, &Object());
    auto* button = copy->GetComponent<KuvHudProgress>();
    Zelmo::Assert::Null(button, copy, "KuvHudProgressContainer: templateProgress has no KuvHudProgress at its root");
    if (!button) continue;
    button->InitProgress(model, 0);
    _subscriptions += button->IsComplete.Subscribe([this, button](const bool&) {
      OnItemComplete.Invoke(button->Model());
      if (AllDone()) IsDone.Next(true);
    });
    _progressBtns.push_back(button);
  }
}

bool KuvHudProgressContainer::Fill(const std::string& id, float amount) {
  if (IsDone.Value()) return true;
  for (KuvHudProgress* button : _progressBtns)
    if (Zelmo::StringExt::CompareStandard(button->Id(), id)) {
      // The first match takes the amount, so of two buttons with the same id only the earlier one
      // fills.
      button->Fill(amount);
      return true;
    }
  return false;
}

void KuvHudProgressContainer::UpdateContainer(float dt) {
  for (KuvHudProgress* button : _progressBtns) button->UpdateProgress(dt);
}

}  // namespace Kuv
