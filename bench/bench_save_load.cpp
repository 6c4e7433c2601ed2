// Loading a progress save through the serializer the game uses, as the file grows: a real save
// padded with unknown keys (what a later version or a hand edit may leave) and a long level list.
// Reading must stay linear in the file's size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/FileIO.h"
#include "progress/ProgressModel.h"
#include "storage/JsonSerializer.h"
#include "support/TempDir.h"

namespace {

using Kuv::Cook::IceCream::ProgressModel;

constexpr const char* kSave =
    R"("a":false,"c":120,"progIceCream":{"kitchenware":[{"id":"cone","lvl":{"idx":1,"isNew":false}}],)"
    R"("ingredients":[{"id":"ice","lvl":{"idx":2,"isNew":true}}],"candyCount":3})";

// A save with `keys` unknown keys beside the real ones, or as many as make it `bytes` long.
std::string SaveWithUnknownKeys(int keys, std::size_t bytes = 0) {
  std::string text = "{";
  for (int i = 0; i < keys || text.size() < bytes; ++i) text += "\"unknown" + std::to_string(i) + "\":1,";
  return text + kSave + "}";
}

// A save whose level list is `levels` entries long.
std::string SaveWithLevels(int levels) {
  std::string text = std::string("{") + kSave + ",\"levels\":[";
  for (int i = 0; i < levels; ++i) text += std::string(i ? "," : "") + R"({"isUnlocked":true})";
  return text + "]}";
}

void Load(benchmark::State& state, const std::string& text) {
  testing_support::TempDir dir{"bench-save"};
  Zelmo::Serialization::PersistentSerializer serializer{dir.Path()};
  for (auto _ : state) {
    state.PauseTiming();
    engine::WriteFileAtomic(dir / "ktw.json", text);
    state.ResumeTiming();
    benchmark::DoNotOptimize(serializer.Load<ProgressModel>("ktw.json"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["file_bytes"] = static_cast<double>(text.size());
}

void UnknownKeys(benchmark::State& state) { Load(state, SaveWithUnknownKeys(static_cast<int>(state.range(0)))); }
void MegabyteOfKeys(benchmark::State& state) { Load(state, SaveWithUnknownKeys(0, 1 << 20)); }
void LongLevelList(benchmark::State& state) { Load(state, SaveWithLevels(static_cast<int>(state.range(0)))); }

BENCHMARK(UnknownKeys)->Arg(100)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(MegabyteOfKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLevelList)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
