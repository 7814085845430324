// The cost of one frame of a busy scene: the scene benchmark's 2,000 objects with 200 behaviours
// that do nothing, loaded from its file with every field bound. The frame loop must stay far
// below a phone's 16 ms budget (goal: under 20 us).

#include <benchmark/benchmark.h>

#include "bench/BigScene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/MemoryResources.h"

namespace {

void BM_FrameOfBusyScene(benchmark::State& state) {
  engine::MemoryResources resources;
  resources.add("Scenes/Big.json", bench::bigSceneJson(2000, 200));
  engine::SceneLoader loader(resources);
  engine::World world;
  world.setSceneSource(&loader);
  world.loadSceneNow("Big");
  world.frame(engine::kFrameAt60);
  for (auto _ : state) world.frame(engine::kFrameAt60);
  state.counters["behaviours"] = static_cast<double>(world.behaviours().size());
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
