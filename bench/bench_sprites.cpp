// The cost of drawing N sprites through the engine (scene walk, sorting, batching, the SDL
// backend) beside the same N sprites drawn straight with SDL_RenderCopyEx, both with the software
// renderer on the dummy video driver at 1280 x 720. Compare EngineSprites/N with SdlCopyEx/N;
// EngineSpritesRecorded/N is the engine's own share (everything but rasterising).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/RecordingBackend.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSpriteW = 64, kSpriteH = 96;
constexpr float kScale = 1.25f;
// The camera shows 7.2 units high: 100 pixels per unit, so design pixels are screen pixels.
constexpr float kOrthoSize = kHeight / 200.0f;

// A rounded-looking sprite with soft alpha edges, as the game's art has.
std::shared_ptr<const engine::Bitmap> SpriteBitmap() {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kSpriteH; ++y)
    for (int x = 0; x < kSpriteW; ++x) {
      float dx = (x - kSpriteW / 2.0f) / (kSpriteW / 2.0f), dy = (y - kSpriteH / 2.0f) / (kSpriteH / 2.0f);
      float inside = std::clamp((1 - (dx * dx + dy * dy)) * 8, 0.0f, 1.0f);
      rgba.insert(rgba.end(), {255, static_cast<std::uint8_t>(120 + y), 80, static_cast<std::uint8_t>(inside * 255)});
    }
  return std::make_shared<const engine::Bitmap>(kSpriteW, kSpriteH, std::move(rgba));
}

// Where sprite i stands: world centre (units, y up) and rotation (degrees counter-clockwise).
struct Placement {
  engine::Vec2 centre;
  float degrees;
};
Placement PlacementOf(int i) {
  float x = static_cast<float>((i * 97) % kWidth), y = static_cast<float>((i * 61) % kHeight);
  return {{(x - kWidth / 2.0f) / 100, (y - kHeight / 2.0f) / 100}, static_cast<float>((i * 7) % 360)};
}

class SoftwareWindow {
 public:
  SoftwareWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    _window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    renderer = _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  }
  ~SoftwareWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* renderer = nullptr;

 private:
  SDL_Window* _window = nullptr;
};

class SpriteScene {
 public:
  explicit SpriteScene(int count)
      : _dataDir("bench-sprites"), _world(engine::WorldOptions{ICECREAM_SOURCE_ASSETS, _dataDir, {kWidth, kHeight}}) {
    auto* camera = _world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->Object().SetPosition({0, 0, -10});
    auto sprite = std::make_shared<engine::Sprite>("bench", SpriteBitmap(), engine::Vec2{kSpriteW, kSpriteH});
    for (int i = 0; i < count; ++i) {
      Placement p = PlacementOf(i);
      engine::SceneObject* o = _world.CreateObject("Sprite");
      o->SetPosition({p.centre, 0});
      o->SetLocalRotation(p.degrees);
      o->SetLocalScale({kScale, kScale, 1});
      o->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    }
  }
  engine::World& World() { return _world; }

 private:
  testing_support::TempDir _dataDir;
  engine::World _world;
};

void EngineSprites(benchmark::State& state) {
  SoftwareWindow window;
  if (!window.renderer) return state.SkipWithError("no software renderer");
  engine::SdlRenderBackend backend(window.renderer);
  SpriteScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::DrawFrame(scene.World(), backend);
    backend.EndFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void EngineSpritesRecorded(benchmark::State& state) {
  engine::RecordingBackend backend({kWidth, kHeight});
  SpriteScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::DrawFrame(scene.World(), backend);
    benchmark::DoNotOptimize(backend.draws.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void SdlCopyEx(benchmark::State& state) {
  SoftwareWindow window;
  if (!window.renderer) return state.SkipWithError("no software renderer");
  auto bitmap = SpriteBitmap();
  SDL_Texture* texture =
      SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteW, kSpriteH);
  SDL_UpdateTexture(texture, nullptr, bitmap->Pixels(), kSpriteW * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  std::vector<std::pair<SDL_FRect, double>> sprites;
  for (int i = 0; i < state.range(0); ++i) {
    Placement p = PlacementOf(i);
    float w = kSpriteW * kScale, h = kSpriteH * kScale;
    float cx = kWidth / 2.0f + p.centre.x * 100, cy = kHeight - (kHeight / 2.0f + p.centre.y * 100);
    sprites.push_back({{cx - w / 2, cy - h / 2, w, h}, -p.degrees});  // SDL turns clockwise, y down
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(window.renderer, 0x8F, 0xD3, 0xF4, 255);
    SDL_RenderClear(window.renderer);
    for (auto& [dst, angle] : sprites)
      SDL_RenderCopyExF(window.renderer, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    SDL_RenderPresent(window.renderer);
  }
  SDL_DestroyTexture(texture);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(EngineSprites)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(SdlCopyEx)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineSpritesRecorded)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
