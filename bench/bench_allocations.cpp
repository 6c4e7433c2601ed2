// Heap allocations per frame in steady state, counted by replacing the global operator new: every
// scene the program registers is loaded, left to settle, then counted over a run of frames that
// are updated and drawn (software renderer, presented) as in a window. SDL's own allocations
// (malloc inside the library) are not counted; everything allocated through C++ is.
//   bench_allocations [--settle FRAMES] [--frames FRAMES]
#include <cstdlib>
#include <new>
#include <string>

#include "BenchReport.h"
#include "engine/RenderBackend.h"
#include "engine/WorldDraw.h"
#include "engine/sdl/SdlApp.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"

namespace {

long g_allocations = 0;

void* Allocate(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  ++g_allocations;
  std::size_t a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  ++g_allocations;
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

Count CountFrames(engine::SdlApp& app, long frames) {
  Count count;
  for (long i = 0; i < frames; ++i) {
    long before = g_allocations;
    RunFrame(app);
    long made = g_allocations - before;
    ++count.frames;
    count.allocations += made;
    count.worstFrame = std::max(count.worstFrame, made);
    count.framesWithAny += made > 0;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  long settle = 300, frames = 300;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--settle") settle = std::atol(argv[i + 1]);
    if (flag == "--frames") frames = std::atol(argv[i + 1]);
  }
  testing_support::TempDir dir("bench-allocations");
  engine::AppSettings settings;
  settings.assetDir = ICECREAM_DEFAULT_ASSET_DIR;
  settings.options.headless = true;
  settings.options.dataDir = dir / "data";
  auto app = engine::SdlApp::Open(settings);
  if (!app) return 1;
  engine::World& world = app->GetWorld();
  scenes::RegisterScenes(world, settings.options);

  bool first = true;
  for (const engine::Scene& scene : world.RegisteredScenes()) {
    if (first)
      world.LoadSceneImmediate(scene.name);
    else
      world.LoadScene(scene.name);
    first = false;
    for (long i = 0; i < settle; ++i) RunFrame(*app);
    Count c = CountFrames(*app, frames);
    double mean = static_cast<double>(c.allocations) / static_cast<double>(c.frames);
    bench::Report("heap allocations per frame, " + scene.name,
                  bench::Fixed(mean, "%.1f") + " (worst " + std::to_string(c.worstFrame) + ")", "0",
                  std::to_string(c.framesWithAny) + " of " + std::to_string(c.frames) + " frames allocate");
  }
  return 0;
}
