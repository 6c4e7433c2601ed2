/*
 * Spreads the stars over a full circle and drives them from one tween: Play starts it, Update
 * advances it, and Place turns its progress into position, scale and alpha.
 */
#include "app/menu/KTWMenuStarBurst.h"

#include <cmath>
#include <numbers>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace Kuv::Cook::IceCream {

void KTWMenuStarBurst::Play() {
  Place(0);
  _tw = std::make_unique<Zelmo::Tween::InterpolationFloat>(0.0f, 1.0f, kDuration);
  _tw->OnLerp = [this](float t) { Place(t); };
  _tw->OnDone = [this] { _tw.reset(); };
}

// t = 1 is the end: every star gone.
void KTWMenuStarBurst::Place(float t) {
  // Halfway through, at t = 0.5, this gives 0.75, so with the default distance a star is already
  // 165 of its 220 pixels out.
  const float out = 1 - (1 - t) * (1 - t);  // fast at first, slowing down
  for (std::size_t i = 0; i < stars.size(); ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stars.size());
    auto* rect = stars[i]->Object().GetComponent<engine::RectTransform>();
    if (rect) rect->SetAnchoredPosition({std::cos(angle) * distance * out, std::sin(angle) * distance * out});
    // The scale only falls to 0.4; it is the alpha reaching 0 that hides the star.
    const float scale = 1 - 0.6f * t;
    stars[i]->Object().SetLocalScale({scale, scale, 1});
    stars[i]->color.a = 1 - t;
  }
}

void KTWMenuStarBurst::Update(float dt) {
  if (_tw) _tw->Run(dt);
}

}  // namespace Kuv::Cook::IceCream
