// Loading a busy scene from its file: 2,000 objects and 200 behaviours with bound fields. A scene
// change must not stall the player (goal: under 20 ms, reading the file's text included).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BigScene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/MemoryResources.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kBehaviours = 200;

engine::MemoryResources& bigSceneResources() {
  static engine::MemoryResources resources;
  if (!resources.exists("Scenes/Big.json"))
    resources.add("Scenes/Big.json", bench::bigSceneJson(kObjects, kBehaviours));
  return resources;
}

std::size_t countObjects(const engine::GameObject& o) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < o.childCount(); ++i) n += countObjects(o.child(i));
  return n;
}

// Each load goes into a fresh world; tearing the world down is not part of the load.
void loadInFreshWorlds(benchmark::State& state, bool parseEveryTime) {
  engine::MemoryResources& resources = bigSceneResources();
  auto loader = std::make_unique<engine::SceneLoader>(resources);
  std::size_t objects = 0;
  std::size_t behaviours = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (parseEveryTime) loader = std::make_unique<engine::SceneLoader>(resources);
    auto world = std::make_unique<engine::World>();
    world->setSceneSource(loader.get());
    state.ResumeTiming();
    world->loadSceneNow("Big");
    state.PauseTiming();
    behaviours = world->behaviours().size();
    objects = 0;
    for (std::size_t i = 0; i < world->rootCount(); ++i) objects += countObjects(world->root(i));
    world.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["behaviours"] = static_cast<double>(behaviours);
}

void BM_LoadBigSceneFromItsFile(benchmark::State& state) { loadInFreshWorlds(state, true); }
BENCHMARK(BM_LoadBigSceneFromItsFile)->Unit(benchmark::kMillisecond);

// The same with the file already parsed, as every later visit to a scene is.
void BM_LoadBigSceneAlreadyParsed(benchmark::State& state) { loadInFreshWorlds(state, false); }
BENCHMARK(BM_LoadBigSceneAlreadyParsed)->Unit(benchmark::kMillisecond);

}  // namespace
