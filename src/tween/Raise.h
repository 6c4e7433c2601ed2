#pragma once
// Raising a callback that may end its owner: the callback runs from a copy, so it may replace or
// clear itself, or destroy the object that holds it, as long as the caller touches nothing of
// that object afterwards. The copy allocates for a lambda with captures, so this is for events that
// come now and then; a callback raised every tick goes through core/RaiseGuard.h, which moves it.
#include <functional>
#include <utility>

namespace Zelmo::Tween {

template <class... Params, class... Args>
void RaiseFromCopy(const std::function<void(Params...)>& callback, Args&&... args) {
  if (!callback) return;
  auto copy = callback;
  copy(std::forward<Args>(args)...);
}

}  // namespace Zelmo::Tween
