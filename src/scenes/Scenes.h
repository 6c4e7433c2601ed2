#pragma once
// The game's scenes, registered with the world by name and build index.
#include <optional>
#include <string>

#include "engine/World.h"

namespace scenes {

// firstLevel: the level (1-based) the game scene's first build plays; later builds, and every
// build without it, play the level the menu chose.
void RegisterScenes(engine::World& world, std::optional<int> firstLevel = std::nullopt);
// The scene a run starts in when the command line names none.
std::string FirstScene();
// Once a scene of the game has been loaded (its systems read the configuration): empty when
// levelNumber is one of the configured levels, else a message saying why not.
std::string CheckLevel(engine::World& world, int levelNumber);

}  // namespace scenes
