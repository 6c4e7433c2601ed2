#pragma once
// The menu scene: the title and the play button, the pop-up with the level selection and the
// upgrade tabs, the coin counter and the store, the settings pop-up and the more-games icon.
#include "engine/World.h"

namespace scenes {

inline constexpr const char* kMenu = "Menu";
// The app's final numbering puts the menu at 1 once the showcase scenes step aside.
inline constexpr int kMenuBuildIndex = 4;

void BuildMenu(engine::World& world);

}  // namespace scenes
