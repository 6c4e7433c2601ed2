// One frame of the scene graph with N components: input dispatch, updates, routines and the
// submission of N sprites to a backend that keeps the geometry and rasterises nothing.
#include <benchmark/benchmark.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/RecordingBackend.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/WorldDraw.h"
#include "support/TempDir.h"

namespace {

// A component with a little per-frame work, like a bobbing customer.
struct Bob : engine::Component {
  float phase = 0;
  void Update(float dt) override {
    phase += dt;
    engine::Vec3 p = Object().LocalPosition();
    Object().SetLocalPosition({p.x, p.y + 0.001f * (phase - static_cast<int>(phase)), p.z});
  }
};

void BM_SceneFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  testing_support::TempDir data("bench-frame");
  engine::World world({ICECREAM_SOURCE_ASSETS, data, {1280, 720}});
  world.CreateObject("Camera")->AddComponent<engine::Camera>();
  auto sprite = world.GetResources().LoadSprite("sprites/showcase/scoop_strawberry");
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* obj = world.CreateObject("thing");
    obj->SetLocalPosition({static_cast<float>(i % 40) * 0.4f - 8, static_cast<float>(i / 40 % 20) * 0.5f - 5, 0});
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = i % 7;
    obj->AddComponent<Bob>();
  }
  engine::RecordingBackend backend;
  long frame = 0;
  for (auto _ : state) {
    if (++frame % 10 == 0) world.GetInput().Tap({640, 360});
    world.Frame(1.0f / 60);
    engine::DrawFrame(world, backend);
    backend.EndFrame();
    benchmark::DoNotOptimize(backend.draws.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneFrame)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
