// Figures of the game scene in play (a level with milkshakes, cupcakes and four counter places,
// played by the automatic player through the input queue), one kind per run so that each process
// measures one thing:
//   bench_game --measure logic                 the world's step in the busy state, nothing drawn
//   bench_game --measure frame --renderer R    a drawn frame at 1280x720 (R: opengl or software),
//                                              and our drawing of the frozen busy frame against
//                                              plain SDL2 drawing the same triangles and textures
//   bench_game --measure memory --scene S      resident memory in a window (--renderer opengl or
//                                              software) in the menu (S = Menu) or in the busy
//                                              level (S = Game); S = Bare: an OpenGL window alone
// Options: --level N (default 30), --frames F (frames timed).
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "GamePlay.h"
#include "Timing.h"
#include "engine/RenderBackend.h"
#include "engine/World.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

using bench::Fixed;
using bench::Median;
using bench::Percentile;
using bench::ProcessSeconds;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
constexpr float kDt = 1.0f / 60;
constexpr double kBudget = 1.0 / 60;  // seconds of a 60 fps frame
// Game seconds the player may take to bring the level into the busy state.
constexpr float kMaxSecondsToBusy = 240;

struct Options {
  std::string measure, renderer = "opengl", scene = "Game";
  int level = bench::kBusyLevel;
  int frames = 600;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::string Percent(double seconds) { return Fixed(100 * seconds / kBudget, "%.2f %%"); }

// The game scene in a world of its own at 1280x720, no window.
struct GameWorld {
  explicit GameWorld(int level) : data("bench-game"), world({ICECREAM_DEFAULT_ASSET_DIR, data, {kWidth, kHeight}}) {
    scenes::RegisterScenes(world, level);
    loaded = world.LoadSceneImmediate("Game");
  }
  testing_support::TempDir data;
  engine::World world;
  bool loaded = false;
};

// Plays until the busy state holds (each frame also handed to draw, when given); false when it
// never got there.
bool PlayUntilBusy(engine::World& world, bench::GamePlay& play, const std::function<void()>& draw = {}) {
  for (float t = 0; t < kMaxSecondsToBusy; t += kDt) {
    if (play.Busy()) return true;
    play.Step();
    world.Frame(kDt);
    if (draw) draw();
  }
  return false;
}

void Logic(const Options& o) {
  const std::string figure = "logic step, busy level " + std::to_string(o.level);
  GameWorld game(o.level);
  bench::GamePlay play(game.world);
  if (!game.loaded || !PlayUntilBusy(game.world, play)) {
    bench::Report(figure, "failed", "< 1 % of 16.7 ms", "the level never became busy");
    return;
  }
  // Every busy frame until enough are timed (the player keeps playing, the level starting again
  // when it ends; other frames are not timed).
  std::vector<double> busy;
  long frames = 0;
  for (float t = 0; busy.size() < static_cast<std::size_t>(o.frames) && t < kMaxSecondsToBusy * 4; t += kDt) {
    const bool timed = play.Busy();
    play.Step();
    auto start = Clock::now();
    game.world.Frame(kDt);
    if (timed) busy.push_back(Seconds(Clock::now() - start));
    ++frames;
  }
  double median = Percentile(busy, 0.5);
  bench::Report(figure, Percent(median) + Fixed(median * 1e6, " (%.0f us)"), "< 1 % of 16.7 ms",
                "median of " + std::to_string(busy.size()) + " busy frames (4 customers, maker and oven working, " +
                    "an item flying) in " + std::to_string(frames) +
                    Fixed(Percentile(busy, 0.99) * 1e6, "; 99th %.0f us") +
                    Fixed(Percentile(busy, 1) * 1e6, ", worst %.0f us"));
}

// A window with one renderer, without vsync (what is timed is the work, not the wait).
class Window {
 public:
  explicit Window(bool opengl) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, opengl ? "opengl" : "software");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    Uint32 flags = opengl ? SDL_WINDOW_OPENGL : 0;
    _window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, flags);
    if (_window) renderer = SDL_CreateRenderer(_window, -1, opengl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (renderer) {
      SDL_RendererInfo info{};
      SDL_GetRendererInfo(renderer, &info);
      name = info.name;
    }
  }
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Renderer* renderer = nullptr;
  std::string name;

 private:
  SDL_Window* _window = nullptr;
};

// Passes every draw on to the SDL backend and keeps it, so the same frame can be drawn again with
// plain SDL2.
class CapturingBackend : public engine::RenderBackend {
 public:
  struct Draw {
    const engine::Bitmap* bitmap;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };
  explicit CapturingBackend(engine::RenderBackend& inner) : _inner(inner) {}
  engine::Vec2Int OutputSize() const override { return _inner.OutputSize(); }
  void BeginFrame(engine::Color clear) override {
    draws.clear();
    clearColor = clear;
    _inner.BeginFrame(clear);
  }
  void DrawTriangles(const engine::Bitmap* bitmap, std::span<const engine::Vertex> vertices,
                     std::span<const int> indices) override {
    draws.push_back({bitmap, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    _inner.DrawTriangles(bitmap, vertices, indices);
  }
  bool ReadPixels(std::vector<std::uint8_t>& rgba, engine::Vec2Int& size) override {
    return _inner.ReadPixels(rgba, size);
  }
  void EndFrame() override { _inner.EndFrame(); }
  void Release(const engine::Bitmap& bitmap) override { _inner.Release(bitmap); }

  std::vector<Draw> draws;
  engine::Color clearColor;

 private:
  engine::RenderBackend& _inner;
};

// The backend's limit for one captured frame: the same triangles in the same order with the same
// textures (uploaded once), converted once, drawn with one SDL_RenderGeometry call per run of draws
// that share a texture, blended where something can show through.
class PlainSdl {
 public:
  PlainSdl(SDL_Renderer* renderer, const CapturingBackend& frame) : _renderer(renderer), _clear(frame.clearColor) {
    const engine::Bitmap* current = nullptr;
    for (const CapturingBackend::Draw& draw : frame.draws) {
      if (_calls.empty() || draw.bitmap != current) {
        auto [texture, opaque] = Texture(draw.bitmap);
        _calls.push_back({texture, opaque, {}, {}});
        current = draw.bitmap;
      }
      Call& call = _calls.back();
      auto base = static_cast<int>(call.vertices.size());
      for (const engine::Vertex& v : draw.vertices) {
        call.vertices.push_back(ToSdl(v));
        call.opaque = call.opaque && call.vertices.back().color.a == 255;
      }
      for (int i : draw.indices) call.indices.push_back(base + i);
      triangles += static_cast<int>(draw.indices.size() / 3);
    }
  }
  ~PlainSdl() {
    for (Upload& upload : _textures) SDL_DestroyTexture(upload.texture);
  }
  int Calls() const { return static_cast<int>(_calls.size()); }
  int triangles = 0;

  void Frame() {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, Byte(_clear.r), Byte(_clear.g), Byte(_clear.b), Byte(_clear.a));
    SDL_RenderClear(_renderer);
    for (Call& c : _calls) {
      // Blending only where something can show through, as the backend does.
      SDL_BlendMode blend = c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
      if (c.texture) SDL_SetTextureBlendMode(c.texture, blend);
      SDL_SetRenderDrawBlendMode(_renderer, blend);
      SDL_RenderGeometry(_renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                         static_cast<int>(c.indices.size()));
    }
    SDL_RenderPresent(_renderer);
  }

 private:
  struct Call {
    SDL_Texture* texture;
    bool opaque;  // nothing can show through: an opaque texture (or none) under opaque colours
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  static Uint8 Byte(float c) { return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }
  static SDL_Vertex ToSdl(const engine::Vertex& v) {
    return {{v.position.x, kHeight - v.position.y},
            {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
            {v.uv.x, v.uv.y}};
  }
  // The bitmap's texture, uploaded on first use, and whether every texel is opaque.
  std::pair<SDL_Texture*, bool> Texture(const engine::Bitmap* bitmap) {
    if (!bitmap) return {nullptr, true};
    for (auto& [b, t, opaque] : _textures)
      if (b == bitmap) return {t, opaque};
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap->Width(),
                                       bitmap->Height());
    bool opaque = true;
    bitmap->UsePixels([&](const std::uint8_t* rgba) {
      SDL_UpdateTexture(t, nullptr, rgba, bitmap->Width() * 4);
      for (std::size_t i = 3; i < static_cast<std::size_t>(bitmap->Width()) * bitmap->Height() * 4; i += 4)
        opaque = opaque && rgba[i] == 255;
    });
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    _textures.push_back({bitmap, t, opaque});
    return {t, opaque};
  }
  SDL_Renderer* _renderer;
  engine::Color _clear;
  std::vector<Call> _calls;
  struct Upload {
    const engine::Bitmap* bitmap;
    SDL_Texture* texture;
    bool opaque;
  };
  std::vector<Upload> _textures;
};

void Frame(const Options& o) {
  const bool opengl = o.renderer == "opengl";
  const std::string which = opengl ? "accelerated (OpenGL)" : "software";
  const std::string figure = "drawn frame, game scene 1280x720, " + which;
  const std::string goal = opengl ? "< 25 % of 16.7 ms" : "(none)";
  if (opengl && !std::getenv("DISPLAY")) {
    bench::Report(figure, "n/a", goal, "no display (scripts/bench starts Xvfb)");
    return;
  }
  if (!opengl && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  Window window(opengl);
  if (!window.renderer) {
    bench::Report(figure, "n/a", goal, std::string("no renderer: ") + SDL_GetError());
    return;
  }
  const std::string glRenderer =
      opengl ? std::string(", GL renderer ") +
                   [] {
                     const char* (*getString)(unsigned) =
                         reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
                     const char* s = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
                     return std::string(s ? s : "unknown");
                   }()
             : std::string();
  engine::SdlRenderBackend sdl(window.renderer);
  CapturingBackend backend(sdl);
  GameWorld game(o.level);
  bench::GamePlay play(game.world);
  auto draw = [&] {
    engine::DrawFrame(game.world, backend);
    backend.EndFrame();
  };
  if (!game.loaded || !PlayUntilBusy(game.world, play, draw)) {
    bench::Report(figure, "failed", goal, "the level never became busy");
    return;
  }
  // Whole frames of play from the busy state on (step, draw, present).
  std::vector<double> wall;
  double cpuStart = ProcessSeconds();
  for (int i = 0; i < o.frames / 2; ++i) {
    play.Step();
    auto start = Clock::now();
    game.world.Frame(kDt);
    draw();
    wall.push_back(Seconds(Clock::now() - start));
  }
  double cpu = (ProcessSeconds() - cpuStart) / static_cast<double>(std::max<std::size_t>(wall.size(), 1));
  double median = Median(wall);
  bench::Report(figure, Percent(median) + Fixed(median * 1e3, " (%.2f ms)"), goal,
                "median wall time of " + std::to_string(wall.size()) + " frames of busy play (step, draw, present)" +
                    Fixed(Percentile(wall, 0.99) * 1e3, "; 99th %.2f ms") + Fixed(cpu * 1e3, "; cpu %.2f ms a frame") +
                    "; " + window.name + " renderer" + glRenderer + " on Xvfb");

  // The frozen busy frame: ours against plain SDL2, in interleaved rounds of process time.
  PlayUntilBusy(game.world, play, draw);
  draw();  // captured
  PlainSdl plain(window.renderer, backend);
  auto ours = [&] {
    engine::DrawFrame(game.world, sdl);
    sdl.EndFrame();
  };
  auto limit = [&] { plain.Frame(); };
  constexpr int kRounds = 9, kRoundFrames = 20;
  bench::Comparison c = bench::CompareInRounds(kRounds, kRoundFrames, ours, limit);
  bench::Report("game scene drawing vs plain SDL2, " + which, Fixed(c.ratio, "%.2fx"), "<= 1.1x",
                c.HowMeasured(kRounds) + "; " + std::to_string(backend.draws.size()) + " draws, " +
                    std::to_string(plain.triangles) + " triangles; plain SDL2: " + std::to_string(plain.Calls()) +
                    " SDL_RenderGeometry calls, one per run of draws with one texture");
}

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n + 1);
  return 0;
}

// The program's window (the accelerated renderer, as a player's), frames stepped and drawn by hand
// so the player can reach the busy state at full speed; resident memory once there.
// What a window with the OpenGL renderer costs before the game loads anything: SDL, the window
// and the driver (llvmpipe brings its own compiler), 120 cleared frames.
void BareWindowMemory() {
  const std::string figure = "resident memory, bare SDL2 OpenGL window";
  Window window(true);
  if (!window.renderer) {
    bench::Report(figure, "n/a", "-", std::string("no renderer: ") + SDL_GetError());
    return;
  }
  for (int i = 0; i < 120; ++i) {
    SDL_SetRenderDrawColor(window.renderer, 0xBD, 0xE8, 0xF7, 255);
    SDL_RenderClear(window.renderer);
    SDL_RenderPresent(window.renderer);
  }
  bench::Report(
      figure, Fixed(StatusKb("VmRSS:") / 1024.0, "%.1f MB"), "-",
      "the floor under the OpenGL figures: no game, 1280x720, " + window.name + " renderer (llvmpipe) on Xvfb");
}

void Memory(const Options& o) {
  const bool game = o.scene == "Game";
  // The program's own choice is the accelerated renderer; the software one shows what the game
  // itself holds without a GL driver.
  const bool opengl = o.renderer == "opengl";
  const std::string figure =
      (game ? "resident memory, busy level " + std::to_string(o.level) : "resident memory, menu") +
      (opengl ? ", OpenGL" : ", software renderer");
  // With OpenGL the driver dominates: the game's own share is judged over the bare window (scripts/bench).
  const std::string goal = opengl ? "-" : "< 35 MB";
  if (!std::getenv("DISPLAY")) {
    bench::Report(o.scene == "Bare" ? "resident memory, bare SDL2 OpenGL window" : figure, "n/a", goal,
                  "no display (scripts/bench starts Xvfb)");
    return;
  }
  if (o.scene == "Bare") {
    BareWindowMemory();
    return;
  }
  testing_support::TempDir dir("bench-memory");
  engine::AppSettings settings;
  settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
  if (!opengl) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  settings.options.scene = o.scene;
  settings.options.window = {kWidth, kHeight};
  settings.options.dataDir = dir / "data";
  auto app = engine::SdlApp::Open(settings);
  if (!app) {
    bench::Report(figure, "failed", goal, "the program did not open a window");
    return;
  }
  engine::World& world = app->GetWorld();
  scenes::RegisterScenes(world, o.level);
  if (!world.LoadSceneImmediate(o.scene)) {
    bench::Report(figure, "failed", goal, "no scene " + o.scene);
    return;
  }
  if (game) bench::CrowdTheLevel(world);
  bench::GamePlay play(world);
  long frame = 0;
  auto step = [&] {
    if (game) play.Step();
    world.Frame(kDt);
    // Drawn often enough that every picture of the way there is uploaded.
    if (++frame % 4 == 0 || !game) {
      engine::DrawFrame(world, app->Backend());
      app->Backend().EndFrame();
    }
  };
  bool busy = true;
  if (game) {
    for (float t = 0; !play.Busy() && t < kMaxSecondsToBusy; t += kDt) step();
    busy = play.Busy();
  }
  for (int i = 0; i < 120; ++i) step();
  long rss = StatusKb("VmRSS:"), peak = StatusKb("VmHWM:");
  auto* sdl = dynamic_cast<engine::SdlRenderBackend*>(&app->Backend());
  const std::string textures = sdl ? std::to_string(sdl->TextureCount()) + " textures of " +
                                         Fixed(sdl->TextureBytes() / 1048576.0, "%.1f MB") + "; "
                                   : "";
  bench::Report(figure, busy ? Fixed(rss / 1024.0, "%.1f MB") : "failed", goal,
                Fixed(peak / 1024.0, "peak %.1f MB; ") + textures + "window 1280x720 on Xvfb, " +
                    (opengl ? "OpenGL (llvmpipe)" : "SDL's software renderer") + ", after " + std::to_string(frame) +
                    " frames" + (game ? " (busy state reached, 120 more)" : ""));
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--measure") o.measure = value;
    if (flag == "--renderer") o.renderer = value;
    if (flag == "--scene") o.scene = value;
    if (flag == "--level") o.level = std::atoi(value.c_str());
    if (flag == "--frames") o.frames = std::max(1, std::atoi(value.c_str()));
  }
  if (o.measure == "logic")
    Logic(o);
  else if (o.measure == "frame")
    Frame(o);
  else if (o.measure == "memory")
    Memory(o);
  else {
    std::fprintf(stderr, "bench_game --measure logic|frame|memory [--renderer R] [--scene S] [--level N]\n");
    return 2;
  }
  return 0;
}
