#pragma once
// Several tweens of one value type played one after another, ticked by its owner with Update(dt).
// Each step's OnLerp and OnDone are taken over when the step begins (its OnStart stays): values
// go to the sequence's OnLerp, and a step's end starts the next one within the same Update. The
// sequence keeps its steps alive; they call back into it, so it can be neither copied nor moved.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tween/Raise.h"

namespace Zelmo::Tween {

template <class TInterpolation, class TType>
class InterpolationSequence {
 public:
  using Step = std::shared_ptr<TInterpolation>;

  std::function<void(TType)> OnLerp;  // every value of every step
  std::function<void()> OnDone;       // when the last step ends; may destroy the sequence

  // An empty list is done at once (before any OnDone could be set).
  explicit InterpolationSequence(std::vector<Step> steps, bool autoStart = true) : _steps(std::move(steps)) {
    if (autoStart) Start();
  }
  InterpolationSequence(const InterpolationSequence&) = delete;
  InterpolationSequence& operator=(const InterpolationSequence&) = delete;

  // Restarts from the first step.
  void Start() {
    _done = false;
    _index = -1;
    NextStep();
  }

  // Runs the current step. False only once the sequence is done (nothing happens then); true also
  // on the tick in which the last step ends.
  bool Update(float dt) {
    if (_done) return false;
    Step step = _steps[static_cast<std::size_t>(_index)];  // kept alive while it runs
    step->Run(dt);
    return true;
  }

  bool IsDone() const { return _done; }
  const std::vector<Step>& Steps() const { return _steps; }

 private:
  void NextStep() {
    ++_index;
    if (_index >= static_cast<int>(_steps.size())) {
      _done = true;
      RaiseFromCopy(OnDone);
      return;
    }
    TInterpolation& step = *_steps[static_cast<std::size_t>(_index)];
    step.Start();
    step.OnLerp = [this](TType v) {
      if (OnLerp) OnLerp(v);
    };
    step.OnDone = [this] { NextStep(); };
  }

  std::vector<Step> _steps;
  int _index = -1;
  bool _done = false;
};

}  // namespace Zelmo::Tween
