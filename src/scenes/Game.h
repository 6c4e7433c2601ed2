#pragma once
// The game scene "Game": one ice-cream level played at the stand, inside the app's shell (the
// objective banner, pause, the end screen and the scene changes).
#include <optional>

#include "engine/World.h"

namespace scenes {

inline constexpr const char* kGame = "Game";
inline constexpr int kGameBuildIndex = 2;

// Builds the scene playing levelNumber (1-based) when it is given, else the level the menu chose.
void BuildGame(engine::World& world, std::optional<int> levelNumber = std::nullopt);

}  // namespace scenes
