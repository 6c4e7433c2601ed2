#include "tween/CAnimations.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace Zelmo::Anim {

CAnimations::CAnimations(const std::vector<AnimData>& animations) {
  for (const auto& anim : animations) {
    if (!_animations.emplace(anim.id, anim).second) engine::LogWarning("Duplicate anim id=" + anim.id + " ignored");
  }
}

void CAnimations::Play(const std::string& id, std::function<void()> onDone) {
  auto it = _animations.find(id);
  if (it == _animations.end()) {
    engine::LogError("Can't find anim with id=" + id);
    return;
  }
  _current = &it->second;
  if (_current->sprites.empty()) engine::LogWarning("Anim with id=" + id + " has no frames");
  _delay.reset();
  DrawDelay();
  // One random frame time for the whole play.
  _frameTimer.emplace(_current->duration.GetRand());
  _frame = 0;
  _passes = 0;
  // Every play starts forwards: a play that began going back from its first frame would be stuck
  // there (or, looping, lose a pass).
  _backward = false;
  _onDone = std::move(onDone);
}

void CAnimations::Stop() { _current = nullptr; }

void CAnimations::DrawDelay() {
  if (_current->delay.max > 0) _delay.emplace(_current->delay.GetRand());
}

void CAnimations::Update(float dt) {
  if (!_current) return;
  if (_delay && _delay->IsRunning()) {
    _delay->UpdateTimer(dt);
    return;  // nothing is shown while waiting
  }
  int n = static_cast<int>(_current->sprites.size());
  if (n == 0) {
    Finish();
    return;
  }
  if (!_frameTimer->UpdateTimer(dt)) {
    _frameTimer->Reset();
    _frame += _backward ? -1 : 1;
    bool ranOff = _backward ? _frame < 0 : _frame >= n;
    if (_current->ShouldLoop() && ranOff) {
      if (_current->pingPong) {
        _backward = !_backward;
      } else {
        _frame = 0;
      }
      ++_passes;
      DrawDelay();
    }
    _frame = std::clamp(_frame, 0, n - 1);
  }
  if (_current->loop > 0 && _passes > _current->loop) {
    Finish();
    return;
  }
  if (CurSprite) CurSprite(_current->sprites[static_cast<std::size_t>(_frame)]);
  // The shown frame may have started or stopped an animation.
  if (_current && _current->loop == 0 && _frame == n - 1) Finish();
}

void CAnimations::Finish() {
  auto done = std::move(_onDone);
  _onDone = nullptr;
  _current = nullptr;
  if (done) done();
}

}  // namespace Zelmo::Anim
