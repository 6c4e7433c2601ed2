#pragma once
// The showcase: two small scenes that exercise the engine with real art, text, sound and input
// (opened with --scene).
#include "engine/World.h"

namespace scenes {

inline constexpr const char* kShowcase = "Showcase";
inline constexpr const char* kShowcaseKitchen = "ShowcaseKitchen";

void BuildShowcase(engine::World& world);
void BuildShowcaseKitchen(engine::World& world);

}  // namespace scenes
