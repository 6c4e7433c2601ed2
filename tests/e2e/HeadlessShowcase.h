#pragma once
// The program opened headless over SDL's dummy drivers, and device events pushed onto
// SDL's queue the way a mouse or a finger would send them.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "scenes/demo/Showcase.h"

namespace testing_support {

// Opens the program headless in the scene named `scene` for `frames` frames, its data under
// `dir`/data and, when a file is given, the last frame saved there as a PNG; every frame's drawing
// is submitted (not rasterised), so the drawing code runs each frame. Null when the program cannot
// open or the scene does not load.
inline std::unique_ptr<engine::SdlApp> OpenHeadless(const std::filesystem::path& dir, const std::string& scene,
                                                    long frames, const std::filesystem::path& screenshot = {}) {
  engine::AppSettings settings;
  settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
  settings.options.headless = true;
  settings.options.frames = frames;
  settings.options.dataDir = dir / "data";
  settings.options.screenshot = screenshot;
  settings.options.scene = scene;
  settings.submitHeadlessDraws = true;
  settings.recordPlayedSounds = true;
  auto app = engine::SdlApp::Open(settings);
  if (!app) return nullptr;
  scenes::RegisterScenes(app->GetWorld());
  if (!app->GetWorld().LoadSceneImmediate(scene)) return nullptr;
  return app;
}

// The same, in the engine's showcase scene.
inline std::unique_ptr<engine::SdlApp> OpenHeadlessShowcase(const std::filesystem::path& dir, long frames,
                                                            const std::filesystem::path& screenshot = {}) {
  return OpenHeadless(dir, scenes::kShowcase, frames, screenshot);
}

// SDL events for screen points (bottom-left origin, the engine's pixels), pushed in the window's
// terms: top-left origin, mouse in pixels, fingers as fractions of the window; and keys.
struct DeviceEvents {
  engine::Vec2Int window;

  void Finger(Uint32 type, engine::Vec2 p) const {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 3;
    e.tfinger.x = p.x / static_cast<float>(window.x);
    e.tfinger.y = 1 - p.y / static_cast<float>(window.y);
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
  }
  // A key pressed (repeat: held down, as the keyboard repeats it).
  static void Key(SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }
  // `which` is SDL_TOUCH_MOUSEID for the mouse events SDL makes up from a touch.
  void Mouse(Uint32 type, engine::Vec2 p, Uint32 which = 0) const {
    SDL_Event e{};
    e.type = type;
    int x = static_cast<int>(p.x), y = window.y - static_cast<int>(p.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
};

}  // namespace testing_support
