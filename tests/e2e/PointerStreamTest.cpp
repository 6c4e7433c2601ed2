// Mouse and touch from SDL's event queue reach the game as one pointer stream: a finger tap that
// SDL also reports as a mouse click counts once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/AudioOutput.h"
#include "engine/RectTransform.h"
#include "engine/sdl/SdlApp.h"
#include "scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

void PushMouse(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void PushFinger(Uint32 type, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

TEST(PointerStream, AFingerTapMirroredAsAMouseClickCountsOnceAndAPlainClickCountsToo) {
  fs::path dir = fs::temp_directory_path() / ("icecream-pointer-" + std::to_string(::getpid()));
  engine::AppSettings settings;
  settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
  settings.options.headless = true;
  settings.options.frames = 30;
  settings.options.dataDir = dir;
  auto app = engine::SdlApp::Open(settings);
  ASSERT_NE(app, nullptr);
  engine::World& world = app->GetWorld();
  scenes::RegisterScenes(world, settings.options);
  ASSERT_TRUE(world.LoadSceneImmediate(scenes::FirstScene()));

  // The button's centre in window pixels (top-left origin) and as a fraction of the window.
  engine::Vec2 p = world.FindObject("PlayButton")->GetComponent<engine::RectTransform>()->ScreenPosition();
  engine::Vec2Int size = world.ScreenSize();
  int wx = static_cast<int>(p.x), wy = size.y - static_cast<int>(p.y);
  float fx = p.x / size.x, fy = 1 - p.y / size.y;

  ASSERT_EQ(app->Run([&](engine::World&, long frame) {
    if (frame == 2) {
      PushFinger(SDL_FINGERDOWN, fx, fy);
      PushMouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, wx, wy);
      PushFinger(SDL_FINGERUP, fx, fy);
      PushMouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, wx, wy);
    }
    if (frame == 15) {
      PushMouse(SDL_MOUSEBUTTONDOWN, 0, wx, wy);
      PushMouse(SDL_MOUSEBUTTONUP, 0, wx, wy);
    }
  }), 0);

  auto* audio = dynamic_cast<engine::NullAudioOutput*>(&world.GetAudio());
  ASSERT_NE(audio, nullptr);
  int pops = 0;
  for (const auto& played : audio->History()) pops += played.clip == "pop";
  EXPECT_EQ(pops, 2) << "one click for the finger tap, one for the mouse click";
  app.reset();
  fs::remove_all(dir);
}

}  // namespace
