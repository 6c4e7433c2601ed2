#pragma once
// The ice-cream customer of the game scene: a child at the counter with its order bubble.
#include "characters/KChBuilderConfig.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace scenes {

// The template the spawner copies for each customer.
engine::Prefab GameCustomerTemplate();
// The look configuration of the scene's customers; it lives as long as the scene.
const Kuv::CharacterBuilding::KChBuilderConfig& GameCharacterConfig(engine::World& world);

}  // namespace scenes
