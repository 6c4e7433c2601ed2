#pragma once
// A small scene that shows the platform services at work until the app shell wires them into its
// screens: coin and candy counters, the coin store, a rewarded advert, an interstitial, the review
// prompt, the rate-us button, the privacy page and the more-games icon.
#include "engine/World.h"

namespace scenes {

inline constexpr const char* kServices = "Services";

void BuildServices(engine::World& world);

}  // namespace scenes
