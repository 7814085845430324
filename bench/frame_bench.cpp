// The cost of one frame of a busy scene: 2,000 objects, 200 behaviours that do nothing, UI and
// world alike. The frame loop must stay far below a phone's 16 ms budget (goal: under 20 us).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Idle : public engine::Behaviour {
 public:
  void update() override { benchmark::DoNotOptimize(this); }
  void fixedUpdate() override { benchmark::DoNotOptimize(this); }
};

// Ten panels of 199 rows each under one root; every tenth object carries a behaviour.
void buildBusyScene(engine::World& world, int objects, int behaviours) {
  engine::GameObject& root = world.createObject("Root");
  engine::GameObject* panel = &root;
  const int every = objects / behaviours;
  for (int i = 1; i < objects; ++i) {
    engine::GameObject* parent = (i % 200 == 1) ? &root : panel;
    engine::GameObject& o = world.createObject("Object" + std::to_string(i), parent);
    if (i % 200 == 1) panel = &o;
    if (i % every == 0) o.addComponent<Idle>();
  }
  root.addComponent<Idle>();
}

void BM_FrameOfBusyScene(benchmark::State& state) {
  engine::World world;
  buildBusyScene(world, 2000, 200);
  world.frame(engine::kFrameAt60);
  for (auto _ : state) world.frame(engine::kFrameAt60);
  state.counters["behaviours"] = static_cast<double>(world.behaviours().size());
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
