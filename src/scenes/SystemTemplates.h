#pragma once
// The engine object's system templates, in start order: the designer's list of global systems.
#include <vector>

#include "engine/Prefab.h"
#include "engine/World.h"

namespace scenes {

std::vector<engine::Prefab> SystemTemplates();
// Copies the engine object with its systems into the scene being built. Every scene does this;
// the copy in a scene loaded later removes itself and the first one lives on.
void BootEngine(engine::World& world);

}  // namespace scenes
