#pragma once
// The game scene in a world of its own (no window), played through the engine's input path by the
// scene driver: taps land where the stations show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/KCICGameController.h"
#include "app/play/KCICScreenPause.h"
#include "app/play/KTWIceCreamObjective.h"
#include "core/ZEngine.h"
#include "engine/AudioOutput.h"
#include "engine/Camera.h"
#include "engine/CommandLine.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "level/KCICGameHud.h"
#include "level/KuvCookIceBox.h"
#include "level/KuvCookIceCream.h"
#include "level/KuvCookIceCreamCustomer.h"
#include "level/KuvCookIceCreamTrash.h"
#include "progress/KCICSystem.h"
#include "scenes/Scenes.h"
#include "support/SceneDriver.h"
#include "support/SoundLog.h"
#include "support/TempDir.h"

namespace testing_support {

class GameWorldTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = SceneDriver::kFrame;

  explicit GameWorldTest(engine::Vec2Int screen = {1280, 720}) : world{{ICECREAM_SOURCE_ASSETS, dataDir, screen}} {}

  // Loads "Game" at a level number (1-based) and runs its frames until the objective banner has
  // left, so that play is under way.
  void Open(int levelNumber) {
    Load(levelNumber);
    PassBanner();
    Sounds();  // the music and whatever the start played
  }
  // Loads "Game" at a level number and runs its first frames, the banner coming in.
  void Load(int levelNumber) {
    scenes::RegisterScenes(world, levelNumber);
    ASSERT_TRUE(world.LoadSceneImmediate("Game"));
    Frames(2);
    ASSERT_NE(Gc(), nullptr);
  }
  // Loads the scene again, as a restart would, so that changed progress is read anew.
  void Reload() {
    world.LoadScene("Game");
    Frames(3);
    PassBanner();
  }
  void PassBanner() {
    for (int i = 0; Banner().IsShowing() && i < 600; ++i) Frames(1);
    ASSERT_FALSE(Banner().IsShowing());
  }
  Kuv::Cook::IceCream::KTWIceCreamObjective& Banner() { return *Gc()->screenObjective; }

  void Frames(int n, float dt = kFrame) { driver.Frames(n, dt); }
  void Seconds(float s, float dt = kFrame) { driver.Seconds(s, dt); }

  Kuv::Cook::IceCream::KCICGameController* Gc() {
    return world.FindComponent<Kuv::Cook::IceCream::KCICGameController>(true);
  }
  Kuv::Cook::IceCream::KCICSystem& Data() {
    return *Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::Cook::IceCream::KCICSystem>();
  }
  engine::Camera& Camera() { return *engine::Camera::Main(world); }

  engine::Vec2 ScreenOf(engine::Vec3 worldPoint) { return Camera().WorldToScreenPoint(worldPoint).XY(); }
  void Tap(const engine::Component& c) { driver.Tap(c); }
  void Tap(const engine::SceneObject& o) { driver.Tap(o); }

  Kuv::Cook::KuvCookIceBox& Box(const std::string& id) {
    for (auto* box : Gc()->stations.iceBoxes)
      if (box->id == id) return *box;
    ADD_FAILURE() << "no box " << id;
    return *Gc()->stations.iceBoxes.front();
  }
  Kuv::Cook::KuvCookIceToppingBox& ToppingBox(const std::string& id) {
    for (auto* box : Gc()->stations.toppingBoxes)
      if (box->id == id) return *box;
    ADD_FAILURE() << "no topping box " << id;
    return *Gc()->stations.toppingBoxes.front();
  }

  // Taps the cone, the scoops and the topping of the customer's first ice cream.
  void BuildForCustomer(const Kuv::Cook::KuvCookIceCreamCustomer& customer) {
    const auto& wanted = customer.Order()->IceCreams.front();
    Tap(*Gc()->stations.iceCone);
    for (const std::string& id : wanted.CreamIds) Tap(Box(id));
    if (wanted.ToppingId) Tap(ToppingBox(*wanted.ToppingId));
  }
  Kuv::Cook::KCIceCreamLevelModel& LevelConfig(int levelNumber) {
    return Data().iceCreamConfig.levels[static_cast<std::size_t>(levelNumber - 1)];
  }
  // Makes the configured level easier (or another kind) and loads it again, so the scene reads it.
  void Reconfigure(int levelNumber, Kuv::Cook::ServeType type, int count) {
    LevelConfig(levelNumber).serveType = type;
    LevelConfig(levelNumber).serveCount = count;
    Reload();
  }

  // The names of the clips played since the last call.
  std::vector<std::string> Sounds() { return _sounds.Since(world); }

  TempDir dataDir{"game"};
  engine::World world;
  SceneDriver driver{world};

 private:
  SoundLog _sounds;
};

}  // namespace testing_support
