#pragma once
// The loop behind blinking eyes: open for a duration drawn from one range, closed for a duration
// drawn from another, repeated until stopped. A plain object its owner ticks; the ranges are the
// owner's designer fields and outlive the loop.
#include <functional>
#include <optional>

#include "core/ObservableTimer.h"
#include "core/RangeData.h"

namespace Kuv::CharacterBuilding {

class BlinkCycle {
 public:
  std::function<void()> OnOpen;   // show the open eyes
  std::function<void()> OnClose;  // show the closed eyes

  BlinkCycle(Zelmo::RangeData& durationOpen, Zelmo::RangeData& durationClose)
      : _durationOpen(durationOpen), _durationClose(durationClose) {}

  // Opens the eyes and starts again from the open phase.
  void Play();
  void Stop() { _timer.reset(); }
  bool IsPlaying() const { return _timer.has_value(); }
  void Update(float dt) {
    if (_timer) _timer->UpdateTimer(dt);
  }

 private:
  void Close();
  void Wait(float seconds, void (BlinkCycle::*next)());

  Zelmo::RangeData& _durationOpen;
  Zelmo::RangeData& _durationClose;
  std::optional<Zelmo::Chrono::ObservableTimer> _timer;
  void (BlinkCycle::*_next)() = nullptr;  // what the running wait leads to
};

}  // namespace Kuv::CharacterBuilding
