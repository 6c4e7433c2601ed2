#pragma once
// The engine object's system templates, in start order: the designer's list of global systems.
#include <vector>

#include "core/ZEngine.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace scenes {

std::vector<engine::Prefab> SystemTemplates();
// Copies the engine object with its systems into the scene being built and returns the one that
// lives on. Every scene does this; the copy in a scene loaded later removes itself and the first
// one lives on. The scene hands the engine to the parts that use its systems.
Zelmo::Core::ZEngine& BootEngine(engine::World& world);

}  // namespace scenes
