#pragma once
// The opening logo scene: the studio's logo, then the game's name coming in word by word to a
// jingle, then the next scene.
#include "engine/World.h"

namespace scenes {

inline constexpr const char* kIntro = "Intro";
inline constexpr int kIntroBuildIndex = 0;  // the app's first scene

void BuildIntro(engine::World& world);

}  // namespace scenes
