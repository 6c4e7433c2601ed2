#pragma once
// The game's scenes, registered with the world by name and build index.
#include <string>

#include "engine/CommandLine.h"
#include "engine/World.h"

namespace scenes {

void RegisterScenes(engine::World& world, const engine::CommandLine& options);
// The scene a run starts in when the command line names none.
std::string FirstScene();
// Empty when the scenes can honour the command line, else what is wrong with it (a level number
// outside the configured levels).
std::string CheckOptions(engine::World& world, const engine::CommandLine& options);

}  // namespace scenes
