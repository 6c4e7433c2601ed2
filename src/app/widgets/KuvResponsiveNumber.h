#pragma once
// A whole number that counts to its new value over a short time, and the text label that shows it.
#include <memory>

#include "core/ZObservable.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "tween/Interpolations.h"
#include "tween/Timing.h"

namespace Kuv {

class KuvResponsiveNumber {
 public:
  KuvResponsiveNumber(int initialValue, float changeDuration, float changeDelay = 0);

  // Counts from the value published now to newValue.
  void Set(int newValue) { Add(newValue - _currentValue.Value()); }
  void Add(int delta);
  void Update(float dt);
  // Publishes the value at once, ending any count.
  void ForceSet(int newValue);
  Zelmo::Generic::ZObservable<int>& CurrentValue() { return _currentValue; }

 private:
  Zelmo::Generic::ZObservable<int> _currentValue;
  std::shared_ptr<Zelmo::Tween::Timing> _timing;
  std::unique_ptr<Zelmo::Tween::InterpolationInt> _lerper;
};

class KuvResponsiveText : public engine::Component {
 public:
  float duration = 0.5f;  // designer-set, seconds of a count
  float delay = 0;        // designer-set, seconds before a count

  // Finds the label on its object and shows value at once.
  void Init(int value);
  void Set(int newValue);
  void Add(int delta);
  void ForceSet(int newValue);
  engine::Text* Text() const { return _text; }
  void Update(float dt) override;

 private:
  engine::Text* _text = nullptr;
  std::unique_ptr<KuvResponsiveNumber> _controller;
  Zelmo::Generic::ZScopedSubscription _subscription;
};

}  // namespace Kuv
