#pragma once
// A count-up time tracker over successive steps (the level countdown has one step of the level's
// time limit). Its owner ticks it every frame the time should run; pausing the game is not
// ticking. Publishes Progress every tick, OnChangeStep on entering a later step and OnDone once at
// the end, after which it is finished for good.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/ZObservable.h"

namespace Kuv {

class KuvTimeTracker {
 public:
  struct Options {
    int InitDuration = 0;    // seconds already elapsed
    int LastStepIdx = 0;     // the step to start in
    std::vector<int> Steps;  // step lengths in seconds

    int TotalDuration() const;
    // The length of the starting step; 0 when LastStepIdx names none.
    int LastStep() const {
      return LastStepIdx >= 0 && LastStepIdx < MaxSteps() ? Steps[static_cast<std::size_t>(LastStepIdx)] : 0;
    }
    int MaxSteps() const { return static_cast<int>(Steps.size()); }
  };

  struct ProgressEv {
    int Duration = 0;      // whole seconds elapsed
    float Percentage = 0;  // elapsed / total
    bool operator==(const ProgressEv&) const = default;
  };

  using Clock = std::chrono::system_clock;

  std::function<void()> OnDone;  // may destroy the tracker
  std::function<void(int)> OnChangeStep;
  Zelmo::Generic::ZObservable<std::optional<ProgressEv>> Progress{std::nullopt};
  // The wall clock Pause and Resume read; tests set their own.
  std::function<Clock::time_point()> Now = [] { return Clock::now(); };

  explicit KuvTimeTracker(Options options);

  int MaxDuration() const { return _maxDuration; }
  int RemainingTime() const { return _maxDuration - static_cast<int>(_curDuration); }
  // RemainingTime as "1m 5s".
  std::string RemainingTimeStr() const;
  float Percentage() const { return _maxDuration > 0 ? _curDuration / static_cast<float>(_maxDuration) : 1.0f; }
  bool IsFinished() const { return !_timer.has_value(); }

  void Tick(float dt);
  // Records the wall-clock time; Resume adds the whole seconds passed since.
  void Pause();
  void Resume();

 private:
  // The first step whose end lies beyond the whole seconds elapsed; the step count past the end.
  int StepOfElapsed() const;
  void CheckStep();
  void Publish(int duration, float percentage) { Progress.Next(ProgressEv{duration, percentage}); }

  int _maxDuration = 0;
  Options _options;
  int _curStepIdx = 0;
  std::optional<Zelmo::Chrono::Timer> _timer;
  float _curDuration = 0;
  Clock::time_point _lastDateOnPaused{};
};

}  // namespace Kuv
