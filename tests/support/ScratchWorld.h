#pragma once
// A world over an asset folder of its own, empty until the test writes into it, with the engine's
// log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/World.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace testing_support {

class ScratchWorldTest : public ::testing::Test {
 protected:
  explicit ScratchWorldTest(const std::string& tag) : root(tag) {}

  TempDir root;
  std::filesystem::path assetDir = root / "assets";
  engine::World world{engine::WorldOptions{assetDir, root / "data", {1280, 720}}};
  LogCapture log;  // after the world: what the world says while it is made is not captured
};

}  // namespace testing_support
