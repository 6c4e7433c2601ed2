// Heap allocations per frame in steady state, counted by replacing the global operator new: every
// scene the program registers is loaded, left to settle, then counted over a run of frames that
// are updated and drawn (software renderer, presented) as in a window. SDL's own allocations
// (malloc inside the library) are not counted; everything allocated through C++ is.
// Last, the game scene in steady play: a level with four counter places, milkshakes and cupcakes
// played by the automatic player through the input queue, counted once the counter is full.
//   bench_allocations [--settle FRAMES] [--frames FRAMES] [--play-frames FRAMES]
#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "BenchReport.h"
#include "GamePlay.h"
#include "engine/RenderBackend.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

long g_allocations = 0;
// With BENCH_TRACE_ALLOCATIONS set, each counted allocation prints its call stack to stderr (the
// benchmark is linked with its symbols exported, so the frames have names).
bool g_tracing = false;

void Counted() {
  ++g_allocations;
  static thread_local bool inside = false;
  if (!g_tracing || inside) return;
  inside = true;
  void* frames[24];
  int n = backtrace(frames, 24);
  static const char kMark[] = "-- allocation\n";
  [[maybe_unused]] ssize_t w = write(STDERR_FILENO, kMark, sizeof kMark - 1);
  backtrace_symbols_fd(frames + 2, n - 2, STDERR_FILENO);
  inside = false;
}

void* Allocate(std::size_t size) {
  Counted();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Counted();
  std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Counted();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  Counted();
  return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

struct Count {
  long frames = 0;
  long allocations = 0;
  long worstFrame = 0;
  long framesWithAny = 0;
};

// One frame as a window runs it: update, draw, present.
void RunFrame(engine::SdlApp& app) {
  app.GetWorld().Frame(1.0f / 60);
  engine::DrawFrame(app.GetWorld(), app.Backend());
  app.Backend().EndFrame();
}

// Counts `frames` frames; with `counts`, only those for which it holds before and after (the
// others run uncounted).
Count CountFrames(engine::SdlApp& app, long frames, const std::function<void()>& beforeFrame = {},
                  const std::function<bool()>& counts = {}) {
  Count count;
  const bool trace = std::getenv("BENCH_TRACE_ALLOCATIONS") != nullptr;
  for (long i = 0; i < frames; ++i) {
    if (beforeFrame) beforeFrame();
    const bool counted = !counts || counts();
    if (trace) std::fprintf(stderr, "-- frame %ld\n", i);
    long before = g_allocations;
    g_tracing = trace;  // the frame only, not the player's taps before it
    RunFrame(app);
    g_tracing = false;
    long made = g_allocations - before;
    if (!counted || (counts && !counts())) continue;
    ++count.frames;
    count.allocations += made;
    count.worstFrame = std::max(count.worstFrame, made);
    count.framesWithAny += made > 0;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  long settle = 300, frames = 300, playFrames = 1800;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--settle") settle = std::atol(argv[i + 1]);
    if (flag == "--frames") frames = std::atol(argv[i + 1]);
    if (flag == "--play-frames") playFrames = std::atol(argv[i + 1]);
  }
  testing_support::TempDir dir("bench-allocations");
  engine::AppSettings settings;
  settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
  settings.options.headless = true;
  settings.options.dataDir = dir / "data";
  auto app = engine::SdlApp::Open(settings);
  if (!app) return 1;
  engine::World& world = app->GetWorld();
  scenes::RegisterScenes(world, bench::kBusyLevel);

  // Steady play first, in a fresh app (no scene change another scene asked for can come in):
  // from a full counter on, the automatic player playing.
  world.LoadSceneImmediate("Game");
  bench::CrowdTheLevel(world);
  bench::GamePlay play(world);
  for (long i = 0; i < 60 * 240 && !play.Crowded(); ++i) {
    play.Step();
    RunFrame(*app);
  }
  const std::string figure = "heap allocations per frame, Game level " + std::to_string(bench::kBusyLevel) + " in play";
  std::string measured = "failed", detail = "the counter never filled";
  if (play.Crowded()) {
    if (std::getenv("BENCH_TRACE_ALLOCATIONS")) std::fprintf(stderr, "-- scene Game in play\n");
    Count c = CountFrames(
        *app, playFrames, [&] { play.Step(); }, [&] { return play.Playing() != nullptr; });
    double mean = static_cast<double>(c.allocations) / static_cast<double>(c.frames);
    double none = 100.0 * static_cast<double>(c.frames - c.framesWithAny) / static_cast<double>(c.frames);
    // The parts in the order of the goal's clauses, so that scripts/bench judges each.
    measured = bench::Fixed(mean, "%.2f") + " (worst " + std::to_string(c.worstFrame) + "), " +
               bench::Fixed(none, "%.1f %% none");
    detail = std::to_string(c.framesWithAny) + " of " + std::to_string(c.frames) +
             " frames of play allocate, from a full counter on, the automatic player serving (frames that end or "
             "start a level again are not counted)";
  }

  bool first = true;
  for (const engine::Scene& scene : world.RegisteredScenes()) {
    if (first)
      world.LoadSceneImmediate(scene.name);
    else
      world.LoadScene(scene.name);
    first = false;
    for (long i = 0; i < settle; ++i) RunFrame(*app);
    if (std::getenv("BENCH_TRACE_ALLOCATIONS")) std::fprintf(stderr, "-- scene %s\n", scene.name.c_str());
    Count c = CountFrames(*app, frames);
    double mean = static_cast<double>(c.allocations) / static_cast<double>(c.frames);
    bench::Report("heap allocations per frame, " + scene.name,
                  bench::Fixed(mean, "%.2f") + " (worst " + std::to_string(c.worstFrame) + ")", "0",
                  std::to_string(c.framesWithAny) + " of " + std::to_string(c.frames) + " frames allocate");
  }

  bench::Report(figure, measured, "<= 0.05, >= 99 % of frames none", detail);
  return 0;
}
