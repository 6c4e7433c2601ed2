#include "tween/ZSmoothPingPong.h"

#include "tween/Raise.h"

namespace Zelmo::Tween {

ZSmoothPingPong::ZSmoothPingPong(const InitOptions& init, const PingPongOptions& options)
    : _options(options), _init(init) {
  StartEasing(_init.Value, _options.From, _init.Delay, [this] { StartPingPong(); });
}

ZSmoothPingPong::ZSmoothPingPong(float initValue, const PingPongOptions& options)
    : ZSmoothPingPong(InitOptions{0, initValue}, options) {}

void ZSmoothPingPong::Update(float dt) {
  if (_pingPong) _pingPong->Update(dt);
  // The ease-out may have begun during the ping-pong's tick; it runs in the same frame.
  if (_easing) _easing->Run(dt);
}

void ZSmoothPingPong::StartEasing(float from, float to, float delay, std::function<void()> onEnd) {
  _onEasingEnd = std::move(onEnd);
  _easing.emplace(Reused(_easingTiming, _options.Duration * 0.5f, delay), from, to);
  _easing->OnLerp = [this](float v) { RaiseFromCopy(Current, v); };
  // Dropped inside its own OnDone, which runs moved out of it; Run touches nothing of it afterwards.
  _easing->OnDone = [this] {
    auto end = std::move(_onEasingEnd);
    _onEasingEnd = nullptr;
    _easing.reset();
    end();
  };
}

void ZSmoothPingPong::StartPingPong() {
  _pingPong.emplace(_options);
  _pingPong->Current = [this](float v) {
    _lastValue = v;
    RaiseFromCopy(Current, v);
  };
  _pingPong->OnDone = [this] { StartEaseOut(); };
}

void ZSmoothPingPong::StartEaseOut() {
  StartEasing(_lastValue, _init.Value, 0, [this] { RaiseFromCopy(OnDone); });
}

}  // namespace Zelmo::Tween
