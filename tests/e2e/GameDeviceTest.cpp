// Levels of the scene "Game" played through the program's own loop with device events on SDL's
// queue, as a mouse and as fingers (each with the mouse events SDL makes up from a touch), the
// player reading every order from the bubbles.
#include <gtest/gtest.h>

#include "HeadlessShowcase.h"
#include "app/play/KCICGameController.h"
#include "autoplay/AutoPlayer.h"
#include "core/ZEngine.h"
#include "progress/KCICSystem.h"
#include "support/TempDir.h"

namespace {

using testing_support::DeviceEvents;

enum class Device { Mouse, Finger };

class GameDevice : public ::testing::TestWithParam<Device> {
 protected:
  testing_support::TempDir dir{"e2e-game"};

  // Plays levelNumber for `frames` frames of 1/60 s and returns the level's controller.
  Kuv::Cook::IceCream::KCICGameController* Play(int levelNumber, long frames) {
    app = testing_support::OpenHeadless(dir, "Game", frames);
    if (!app) return nullptr;
    engine::World& world = app->GetWorld();
    DeviceEvents device{world.ScreenSize()};
    autoplay::AutoPlayer bot(world, autoplay::AutoPlayer::OneLevel(), [&](engine::Vec2 at) {
      if (GetParam() == Device::Mouse) {
        device.Mouse(SDL_MOUSEBUTTONDOWN, at);
        device.Mouse(SDL_MOUSEBUTTONUP, at);
        return;
      }
      device.Finger(SDL_FINGERDOWN, at);
      device.Mouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID);
      device.Finger(SDL_FINGERUP, at);
      device.Mouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID);
    });
    int code = app->Run([&](engine::World& w, long frame) {
      if (frame == 1) {
        Zelmo::Core::ZEngine::Instance()->GetSystem<Kuv::Cook::IceCream::KCICSystem>()->SetCurLevelIdx(levelNumber - 1);
        w.LoadScene("Game");
      }
      if (frame > 2) bot.Step();
    });
    EXPECT_EQ(code, 0);
    return world.FindComponent<Kuv::Cook::IceCream::KCICGameController>(true);
  }

  std::unique_ptr<engine::SdlApp> app;
};

TEST_P(GameDevice, TheFirstLevelIsWon) {
  auto* gc = Play(1, 60 * 60);
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->IsGameOver().Value());
  EXPECT_TRUE(gc->IsWin());
  EXPECT_EQ(gc->CurServeValue(), 3);
}

TEST_P(GameDevice, ALevelWithMilkshakesIsWon) {
  auto* gc = Play(15, 60 * 120);
  ASSERT_NE(gc, nullptr);
  EXPECT_TRUE(gc->HasMilkshake());
  EXPECT_TRUE(gc->IsWin());
}

INSTANTIATE_TEST_SUITE_P(Devices, GameDevice, ::testing::Values(Device::Mouse, Device::Finger),
                         [](const auto& info) { return info.param == Device::Mouse ? "Mouse" : "Finger"; });

}  // namespace
