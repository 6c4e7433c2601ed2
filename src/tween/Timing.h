#pragma once
// Duration, delay, easing curve and repeat count of one tween. Interpolations share the Timing
// they were given (std::shared_ptr) and read it again at every start, so editing it changes the
// next start of every tween that holds it.
#include <concepts>
#include <memory>

#include "tween/Easing.h"

namespace Zelmo::Tween {

class Timing {
 public:
  float dur = 0;  // seconds of one run
  float dly = 0;  // seconds before the first run
  Easing easing = Easing::Linear;
  int repeat = 0;  // extra runs after the first; negative: for ever

  Timing(float duration, float delay, Easing eas, int rep) : dur(duration), dly(delay), easing(eas), repeat(rep) {}
  Timing(float duration, Easing eas) : dur(duration), easing(eas) {}
  Timing(float duration, float delay, Easing eas) : dur(duration), dly(delay), easing(eas) {}
  explicit Timing(float duration) : dur(duration) {}
  Timing(float duration, float delay) : dur(duration), dly(delay) {}
  // An integer second argument is the repeat count, a floating one the delay.
  Timing(float duration, std::integral auto rep) : dur(duration), repeat(static_cast<int>(rep)) {}
  Timing(const Timing& other) = default;
  Timing& operator=(const Timing& other) = default;
};

// A Linear Timing of `duration` in `slot`, made on first use and written over after: a tween its
// owner starts again and again (a walk, a bar filling up) takes no allocation for its timing.
// Only for a slot no running tween of another owner shares.
inline const std::shared_ptr<Timing>& Reused(std::shared_ptr<Timing>& slot, float duration, float delay = 0) {
  if (slot)
    *slot = Timing(duration, delay);
  else
    slot = std::make_shared<Timing>(duration, delay);
  return slot;
}

}  // namespace Zelmo::Tween
