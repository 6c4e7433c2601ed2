/*
 * Derives the current step from the elapsed seconds and reports changes. Tick and Resume both add
 * time and then call CheckStep, which either announces a later step or finishes the tracker. An
 * empty _timer marks the finished state and turns both into no-ops.
 */
#include "cook/KuvTimeTracker.h"

#include <algorithm>
#include <numeric>

#include "core/IntExt.h"

namespace Kuv {

int KuvTimeTracker::Options::TotalDuration() const { return std::accumulate(Steps.begin(), Steps.end(), 0); }

KuvTimeTracker::KuvTimeTracker(Options options)
    : _maxDuration(options.TotalDuration()),
      _options(std::move(options)),
      _curStepIdx(_options.LastStepIdx),
      _timer(std::in_place, _maxDuration),
      _curDuration(static_cast<float>(_options.InitDuration)) {}

std::string KuvTimeTracker::RemainingTimeStr() const { return Zelmo::IntExt::SecToReadableTime(RemainingTime()); }

void KuvTimeTracker::Tick(float dt) {
  if (!_timer) return;
  _timer->UpdateTimer(dt);
  _curDuration += dt;
  Publish(static_cast<int>(_curDuration), Percentage());
  CheckStep();
}

void KuvTimeTracker::Pause() { _lastDateOnPaused = Now(); }

void KuvTimeTracker::Resume() {
  if (!_timer) return;
  auto passed = std::chrono::duration_cast<std::chrono::seconds>(Now() - _lastDateOnPaused).count();
  // Pauses under a second add nothing, and neither does a clock that was set back.
  if (passed <= 0) return;
  const float seconds = static_cast<float>(passed);
  _curDuration = std::clamp(_curDuration + seconds, 0.0f, static_cast<float>(_maxDuration));
  _timer->UpdateTimer(seconds);
  CheckStep();
}

int KuvTimeTracker::StepOfElapsed() const {
  const int elapsed = static_cast<int>(_curDuration);
  int sum = 0;
  for (int i = 0; i < _options.MaxSteps(); ++i) {
    sum += _options.Steps[static_cast<std::size_t>(i)];
    // With steps of 10 and 20 seconds, 9 elapsed gives step 0, 10 gives step 1 and 30 gives 2, the
    // step count.
    if (sum > elapsed) return i;
  }
  return _options.MaxSteps();
}

void KuvTimeTracker::CheckStep() {
  const int step = StepOfElapsed();
  if (step <= _curStepIdx && step < _options.MaxSteps()) return;  // a total of 0 ends at once
  _curStepIdx = step;
  if (step < _options.MaxSteps()) {
    // A long Resume can pass several steps at once; only the one reached is announced.
    if (OnChangeStep) OnChangeStep(step);
    Publish(static_cast<int>(_curDuration), Percentage());
    return;
  }
  // Reset first, so IsFinished is already true for observers of the final progress.
  _timer.reset();
  Publish(_maxDuration, 1);
  // Last and from a copy: the owner may replace the finished tracker from OnDone.
  auto done = OnDone;
  if (done) done();
}

}  // namespace Kuv
