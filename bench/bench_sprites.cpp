// Our drawing of N rotated, scaled, alpha-blended sprites (scene walk, draw order, batching, the
// SDL backend, present) against the backend's own limit: plain SDL2 drawing the very same
// triangles with one SDL_RenderGeometry call a frame, on the same renderer. The two run in
// interleaved rounds, so a busy machine slows both alike; the figure is the median of the rounds'
// ratios. Also the draw order's cost with N sprites, kept and re-sorted.
//   bench_sprites [--renderer software|opengl] [--rounds R] [--frames F]
// software runs on SDL's dummy video driver; opengl needs a display (Xvfb will do).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "Timing.h"
#include "engine/Camera.h"
#include "engine/DrawCache.h"
#include "engine/DrawOrder.h"
#include "engine/RecordingBackend.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "support/TempDir.h"

namespace {

using bench::Fixed;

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

class Window {
 public:
  explicit Window(bool opengl) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, opengl ? "opengl" : "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    Uint32 flags = opengl ? SDL_WINDOW_OPENGL : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, flags);
    if (_window) renderer = SDL_CreateRenderer(_window, -1, opengl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  }
  ~Window() {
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
  SpriteScene(int count, std::shared_ptr<const engine::Bitmap> bitmap)
      : _dataDir("bench-sprites"), _world(engine::WorldOptions{ICECREAM_SOURCE_ASSETS, _dataDir, {kWidth, kHeight}}) {
    auto* camera = _world.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->Object().SetPosition({0, 0, -10});
    auto sprite = std::make_shared<engine::Sprite>("bench", std::move(bitmap), engine::Vec2{kSpriteW, kSpriteH});
    for (int i = 0; i < count; ++i) {
      float x = static_cast<float>((i * 97) % kWidth), y = static_cast<float>((i * 61) % kHeight);
      engine::SceneObject* o = _world.CreateObject("Sprite");
      o->SetPosition({(x - kWidth / 2.0f) / 100, (y - kHeight / 2.0f) / 100, 0});
      o->SetLocalRotation(static_cast<float>((i * 7) % 360));
      o->SetLocalScale({kScale, kScale, 1});
      auto* r = o->AddComponent<engine::SpriteRenderer>();
      r->sprite = sprite;
      r->sortingOrder = i % 3;
    }
  }
  engine::World& World() { return _world; }

 private:
  testing_support::TempDir _dataDir;
  engine::World _world;
};

// The limit: the triangles our world pass sends, converted once the way the SDL backend converts
// them, then drawn with one call a frame.
class PlainSdl {
 public:
  PlainSdl(SDL_Renderer* renderer, const engine::Bitmap& bitmap, engine::World& world) : _renderer(renderer) {
    engine::RecordingBackend recorded({kWidth, kHeight});
    engine::DrawFrame(world, recorded);
    for (const engine::RecordedDraw& draw : recorded.draws) {
      auto base = static_cast<int>(_vertices.size());
      for (const engine::Vertex& v : draw.vertices) _vertices.push_back(ToSdl(v));
      for (int i : draw.indices) _indices.push_back(base + i);
    }
    _texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(), bitmap.Height());
    SDL_UpdateTexture(_texture, nullptr, bitmap.Pixels(), bitmap.Width() * 4);
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
  }
  ~PlainSdl() { SDL_DestroyTexture(_texture); }

  void Frame() {
    SDL_SetRenderDrawColor(_renderer, 0x31, 0x4D, 0x79, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    SDL_RenderPresent(_renderer);
  }

 private:
  static SDL_Vertex ToSdl(const engine::Vertex& v) {
    auto byte = [](float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {{v.position.x, kHeight - v.position.y},
            {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
            {v.uv.x, v.uv.y}};
  }
  SDL_Renderer* _renderer;
  SDL_Texture* _texture = nullptr;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

void CompareWithPlainSdl(SDL_Renderer* renderer, const std::string& rendererName, int count, int rounds, int frames) {
  auto bitmap = SpriteBitmap();
  SpriteScene scene(count, bitmap);
  engine::SdlRenderBackend backend(renderer);
  PlainSdl plain(renderer, *bitmap, scene.World());
  auto ours = [&] {
    engine::DrawFrame(scene.World(), backend);
    backend.EndFrame();
  };
  auto limit = [&] { plain.Frame(); };
  bench::Comparison c = bench::CompareInRounds(rounds, frames, ours, limit);
  bench::Report("drawing vs SDL_RenderGeometry, " + rendererName + ", " + std::to_string(count) + " sprites",
                Fixed(c.ratio, "%.2fx"), "<= 1.1x", c.HowMeasured(rounds));
}

void DrawOrderCost(int count) {
  SpriteScene scene(count, SpriteBitmap());
  engine::World& world = scene.World();
  engine::DrawOrder& order = world.GetDrawCache().order;
  order.Items(world);
  double kept = bench::SecondsPerRun(2000, [&] { order.Items(world); });
  engine::SceneObject* first = world.Root(1);
  double resorted = bench::SecondsPerRun(200, [&] {
    first->SetLocalPosition(first->LocalPosition() + engine::Vec3{0, 0, 0.001f});  // a depth change
    order.Items(world);
  });
  bench::Report("draw order, " + std::to_string(count) + " sprites, unchanged frame", Fixed(kept * 1e6, "%.1f us"),
                "cheap", Fixed(resorted * 1e6, "re-sorted after a change: %.1f us"));
}

}  // namespace

int main(int argc, char** argv) {
  std::string rendererName = "software";
  int rounds = 9, frames = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--renderer") rendererName = argv[i + 1];
    if (flag == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
  }
  const bool opengl = rendererName == "opengl";
  if (!opengl) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    DrawOrderCost(1000);
  }
  Window window(opengl);
  if (!window.renderer) {
    bench::Report("drawing vs SDL_RenderGeometry, " + rendererName, "n/a", "<= 1.1x",
                  std::string("no renderer: ") + SDL_GetError());
    return 0;
  }
  for (int count : {100, 1000}) CompareWithPlainSdl(window.renderer, rendererName, count, rounds, frames);
  return 0;
}
