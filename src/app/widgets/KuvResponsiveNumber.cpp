/*
 * Counts a whole number towards a target and publishes the steps through an observable, which the
 * label component writes as text. Set and Add replace a running count, Update advances it, and
 * ForceSet cancels it. The label ignores changes until Init has made its controller.
 */
#include "app/widgets/KuvResponsiveNumber.h"

#include <string>

#include "engine/SceneObject.h"

namespace Kuv {

KuvResponsiveNumber::KuvResponsiveNumber(int initialValue, float changeDuration, float changeDelay)
    : _currentValue(initialValue), _timing(std::make_shared<Zelmo::Tween::Timing>(changeDuration, changeDelay)) {}

void KuvResponsiveNumber::Add(int delta) {
  // Starts from the value published now, not from the target of a running count: Add(10) at 0,
  // then Add(10) when 4 is showing, ends at 14.
  int from = _currentValue.Value();
  _lerper = std::make_unique<Zelmo::Tween::InterpolationInt>(_timing, from, from + delta);
  _lerper->OnLerp = [this](int v) { _currentValue.Next(v); };
}

void KuvResponsiveNumber::Update(float dt) {
  if (!_lerper) return;
  _lerper->Run(dt);
  // A count still waiting out its delay must be kept, or it would be dropped before it starts.
  if (!_lerper->IsRunning() && !_lerper->IsDelayed()) _lerper.reset();
}

void KuvResponsiveNumber::ForceSet(int newValue) {
  _lerper.reset();
  _currentValue.Next(newValue);
}

void KuvResponsiveText::Init(int value) {
  _text = Object().GetComponent<engine::Text>();
  if (_text) _text->text = std::to_string(value);
  _controller = std::make_unique<KuvResponsiveNumber>(value, duration, delay);
  _subscription = _controller->CurrentValue().Subscribe([this](const int& v) {
    if (_text) _text->text = std::to_string(v);
  });
  Set(value);
}

void KuvResponsiveText::Set(int newValue) {
  if (_controller) _controller->Set(newValue);
}
void KuvResponsiveText::Add(int delta) {
  if (_controller) _controller->Add(delta);
}
void KuvResponsiveText::ForceSet(int newValue) {
  if (_controller) _controller->ForceSet(newValue);
}

void KuvResponsiveText::Update(float dt) {
  if (_controller) _controller->Update(dt);
}

}  // namespace Kuv
