#pragma once
// A world over the game's own assets and the look configuration the shop uses.
#include <gtest/gtest.h>

#include "characters/KChBuilderConfig.h"
#include "engine/World.h"
#include "support/TempDir.h"

namespace testing_support {

class CharacterWorldTest : public ::testing::Test {
 protected:
  TempDir dir{"characters"};
  engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dir / "data", {1280, 720}}};
  Kuv::CharacterBuilding::KChBuilderConfig config =
      Kuv::CharacterBuilding::KChBuilderConfig::Load(world, "config/KChBuilderConfig");
};

}  // namespace testing_support
