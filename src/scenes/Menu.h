#pragma once
// The menu scene: the title and the play button, the pop-up with the level selection and the
// upgrade tabs, the coin counter and the store, the settings pop-up and the more-games icon.
#include "engine/World.h"

namespace scenes {

inline constexpr const char* kMenu = "Menu";
inline constexpr int kMenuBuildIndex = 1;  // the scene the intro hands over to

void BuildMenu(engine::World& world);

}  // namespace scenes
