#pragma once
// The game scene "Game": one ice-cream level played at the stand, inside the app's shell (the
// objective banner, pause, the end screen and the scene changes).
#include <optional>
#include <string>

#include "engine/World.h"

namespace scenes {

inline constexpr const char* kGame = "Game";
inline constexpr int kGameBuildIndex = 2;

// Builds the scene. The first build plays the level the command line named (1-based), if any.
void BuildGame(engine::World& world);
// Remembers the level the command line asked for (1-based); the first build of the scene selects it.
void RequestGameLevel(std::optional<int> levelNumber);
// Empty when levelNumber is within 1..the configured level count, else a message saying why not.
std::string CheckGameLevel(engine::World& world, int levelNumber);

}  // namespace scenes
