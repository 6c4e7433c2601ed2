#pragma once
// A world in a fresh temporary data folder, with the source tree's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/World.h"

namespace testing_support {

inline std::filesystem::path FreshTempDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("icecream-" + tag + "-" + std::to_string(rd()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class WorldTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir = FreshTempDir("engine");
  engine::World world{engine::WorldOptions{ICECREAM_SOURCE_ASSETS, dataDir, {1280, 720}}};
  ~WorldTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  }
};

}  // namespace testing_support
