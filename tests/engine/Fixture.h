#pragma once
// A world in a fresh temporary data folder, with the source tree's assets.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "support/TempDir.h"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  TempDir dataDir{"engine"};
  engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
};

}  // namespace testing_support
