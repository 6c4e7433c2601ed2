/*
 * Animates the end panels with tweens that the widgets own and step from their own Update, so
 * starting an animation only builds a tween and time passes only while Update is called. The
 * sliding pieces share SlideIn and differ in direction, delay and what their alpha drives; the
 * counters rewrite their text from integer interpolations. Done callbacks let the caller chain one
 * piece to the next.
 */
#include "app/play/KCICEndingWidgets.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace Kuv::Cook::IceCream {

using Zelmo::Tween::InterpolationFloat;
using Zelmo::Tween::InterpolationInt;

std::unique_ptr<InterpolationFloat> SlideIn(engine::SceneObject& object, engine::Vec3 place, float dy, float duration,
                                            float delay, std::function<void(float)> setAlpha,
                                            std::function<void()> onDone) {
  const engine::Vec3 from{place.x, place.y + dy, place.z};
  // The object is held by reference and must outlive the tween. With place.y 200 and dy -50 it
  // starts at 150 and stands at 175 when t is 0.5; a t of 1.1 leaves it at 200.
  auto apply = [&object, place, from, setAlpha](float t) {
    const float k = std::clamp(t, 0.0f, 1.0f);
    object.SetLocalPosition({from.x, from.y + (place.y - from.y) * k, from.z});
    if (setAlpha) setAlpha(t);
  };
  // Moves the object to its start at once, so that it does not wait out the delay at its final
  // place.
  apply(0);
  auto tw = std::make_unique<InterpolationFloat>(0.0f, 1.0f, duration, delay);
  tw->OnLerp = apply;
  tw->OnDone = std::move(onDone);
  return tw;
}

// --- KCICEndingNavBtn ------------------------------------------------------------------------------

void KCICEndingNavBtn::Init() {
  _cg = Object().GetComponent<engine::CanvasGroup>();
  if (!_cg) _cg = Object().AddComponent<engine::CanvasGroup>();
  // Read while the button stands where it was laid out: Show slides back to this point, so taking
  // it in the middle of a slide would shift the resting place.
  _initPos = Object().LocalPosition();
  Object().SetActive(false);
}

void KCICEndingNavBtn::Show(float delay, std::function<void()> onDone) {
  Object().SetActive(true);
  _tw = SlideIn(
      Object(), _initPos, -kDrop, kDuration, delay, [this](float a) { _cg->alpha = a; },
      [this, onDone = std::move(onDone)] {
        _tw.reset();
        if (onDone) onDone();
      });
}

void KCICEndingNavBtn::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

// --- KCICRewardCoins -------------------------------------------------------------------------------

void KCICRewardCoins::Init() { Object().SetActive(false); }

void KCICRewardCoins::Set(int coins) {
  Object().SetActive(true);
  if (txt) txt->text = "0";
  _max = coins;
  _cur = 0;
}

void KCICRewardCoins::Animate(std::function<void()> onDone) {
  // Starts from _cur, which moves only when a count ends. After Set(40) the first count runs 0 to
  // 40, and DoubleCurrent then runs 40 to 80. A call during a count replaces the tween, drops its
  // onDone and starts from the old _cur again.
  _tw = std::make_unique<InterpolationInt>(_cur, _max, kDuration);
  _tw->OnLerp = [this](int value) {
    if (txt) txt->text = std::to_string(value);
  };
  _tw->OnDone = [this, onDone = std::move(onDone)] {
    _cur = _max;
    if (onDone) onDone();
  };
}

void KCICRewardCoins::DoubleCurrent(std::function<void()> onDone) {
  _max *= 2;
  Animate(std::move(onDone));
}

void KCICRewardCoins::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

// --- KCICEndingHudServe ----------------------------------------------------------------------------

void KCICEndingHudServe::Init() {
  Object().SetActive(false);
  _pulser = std::make_unique<KuvPulser>(&Object());
}

KCICEndingHudServe* KCICEndingHudServe::SetIcon(ServeType type) {
  if (imgIcon) imgIcon->sprite = ServeIcon::Find(sprIcons, type);
  return this;
}

void KCICEndingHudServe::SetValue(int, int max) {
  Object().SetActive(true);
  _max = max;
  if (txt) txt->text = "0/" + std::to_string(max);
}

void KCICEndingHudServe::Animate(std::function<void()> onDone) {
  // Takes its end from _max, so SetValue has to come first.
  _tw = std::make_unique<InterpolationInt>(0, _max, kDuration, kDelay);
  _tw->OnStart = [this] {
    if (_pulser) _pulser->Pulse();
  };
  _tw->OnLerp = [this](int value) { ShowValue(value); };
  _tw->OnDone = std::move(onDone);
}

void KCICEndingHudServe::ShowValue(int value) {
  if (txt) txt->text = std::to_string(value) + "/" + std::to_string(_max);
}

void KCICEndingHudServe::Update(float dt) {
  if (_tw) _tw->Run(dt);
  // Stepped apart from the count, since the pulse has a length of its own.
  if (_pulser) _pulser->Update(dt);
}

// --- the fail panel's reason box and mascot --------------------------------------------------------

void KCICEndingFailHudReason::Init(std::function<void()> onDone) {
  if (cg) cg->alpha = 0;
  _tw = SlideIn(
      Object(), Object().LocalPosition(), -kDrop, kDuration, kDelay,
      [this](float a) {
        if (cg) cg->alpha = a;
      },
      std::move(onDone));
}

void KCICEndingFailHudReason::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

void KCICEndingFailRedPanda::Init() {
  // The positive offset starts the mascot above its place, where the buttons and the reason box
  // start below theirs.
  _tw = SlideIn(Object(), Object().LocalPosition(), kLift, kDuration, kDelay,
                [this](float a) {
                  if (imgTarget) imgTarget->color.a = a;
                },
                {});
}

void KCICEndingFailRedPanda::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
