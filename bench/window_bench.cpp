// What the window costs: one drawn frame of a busy room (40 pieces of furniture, 10 cats, a top
// bar, a menu of 8 buttons, a shop list of 30 rows, a dialogue and a toast) at 1280 x 720 on
// SDL's software renderer, the slowest way the game is drawn (goal: under 8 ms), and the
// window's peak memory (goal: under 150 MB).

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "apps/window/WindowFixture.h"
#include "engine/ui/Widgets.h"

namespace {

// The process's peak resident memory in MB, from the kernel's own count.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// Steady play: every picture and label already painted once.
void BM_WindowFrameOfBusyRoom(benchmark::State& state) {
  engine::WindowFixture window({1280.0f, 720.0f}, "Busy");
  window.render();
  for (auto _ : state) {
    window.world().frame(engine::kFrameAt60, [&] { window.render(); });
  }
  state.counters["peak_MB"] = peakMegabytes();
  state.counters["textures"] = static_cast<double>(window.renderer().art().cachedTextures());
  state.counters["labels"] = static_cast<double>(window.renderer().text().cachedLabels());
}
BENCHMARK(BM_WindowFrameOfBusyRoom)->Unit(benchmark::kMillisecond);

// A label that changes every frame (a countdown) must be laid out and painted again each time.
void BM_WindowFrameWithACountdown(benchmark::State& state) {
  engine::WindowFixture window({1280.0f, 720.0f}, "Busy");
  engine::Text* toast = window.object("Popup/Toast/Label").getComponent<engine::Text>();
  window.render();
  int seconds = 0;
  for (auto _ : state) {
    toast->text = "Reward in <b>" + std::to_string(seconds++) + "</b> s";
    window.world().frame(engine::kFrameAt60, [&] { window.render(); });
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WindowFrameWithACountdown)->Unit(benchmark::kMillisecond);

// The first frame of a scene, when every stand-in picture and label is painted.
void BM_WindowFirstFrameOfBusyRoom(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<engine::WindowFixture>(engine::Vec2{1280.0f, 720.0f}, "Busy");
    state.ResumeTiming();
    window->render();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WindowFirstFrameOfBusyRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
