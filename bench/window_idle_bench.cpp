// What the window costs the player's battery: the real window loop (pacing, drawing only what
// changed, sleeping) on SDL's dummy video driver for a stretch of wall time, as CPU time over
// wall time (goal: under 5 % of one core for a still title and a still room), and a room with
// a cat moving every frame for comparison. The CPU figure counts every thread of the process.
//
// Briefly (2 s a case, after a second for the scene to settle) under `ctest -L bench`; the full minute:
//   MOONPURR_IDLE_SECONDS=60 build/release/bench/window_idle_bench

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/window/Fonts.h"
#include "apps/window/GameWindow.h"
#include "apps/window/Renderer.h"
#include "apps/window/WindowApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"
#include "engine/world2d/WorldComponents.h"

namespace app {
namespace {

constexpr const char* kToTitle =
    "language en\nstart\ntap LanguageManager.btnList[1]\ntap LanguageManager.BtnOK\nwait 12\n";
constexpr const char* kToRoom = "tap TitleManager.Btn_StartGame\nwait 4\nexpect scene WitchRoom\n";

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double wallSecondsToRun() {
  const char* asked = std::getenv("MOONPURR_IDLE_SECONDS");
  const double s = asked ? std::atof(asked) : 0.0;
  return s > 0.0 ? s : 2.0;
}

// A cat walking to and fro across the middle of the view, every frame.
class Pacing : public engine::Behaviour {
 public:
  engine::Vec3 centre;
  void update() override {
    engine::Vec3 p = centre;
    p.x += 2.0f * std::sin(static_cast<float>(world().time()));
    gameObject().setPosition(p);
  }
};

void runIdle(benchmark::State& state, const std::string& script, bool animate) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlVideo video;
  std::string whyNot;
  std::unique_ptr<GameWindow> window = video.ok() ? GameWindow::open("Moonpurr", 1280, 720, whyNot) : nullptr;
  if (!window) {
    state.SkipWithError(("no dummy window: " + whyNot).c_str());
    return;
  }
  std::ostringstream log;
  driver::PlayOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  driver::ScriptPlayer player(options, log);
  if (!player.play(driver::parseScript(script, "idle").commands).ok()) {
    state.SkipWithError(("the scene could not be reached:\n" + log.str()).c_str());
    return;
  }
  GameRuntime& runtime = player.runtime();
  if (animate) {
    engine::GameObject& cat = runtime.world().createObject("BenchCat");
    cat.addComponent<engine::SpriteRenderer>().sprite = "UI/btn_FullScreen";
    // In front of the room, where the room's camera looks (the home's view is not at the origin).
    Pacing& pacing = cat.addComponent<Pacing>();
    if (const engine::GameObject* camera = runtime.world().findObject("Main Camera")) {
      pacing.centre = {camera->position().x, camera->position().y, -20.0f};
    }
  }
  engine::FileResources resources(MOONPURR_RESOURCES_DIR);
  const engine::ArtManifest manifest = engine::ArtManifest::load(resources);
  Fonts fonts(&resources);
  Renderer draw(window->renderer(), &resources, manifest, fonts);
  const double seconds = wallSecondsToRun();
  double cpu = 0.0;
  double wall = 0.0;
  std::uint64_t frames = 0;
  // The scene's first second (its pictures painted, the curtain opening) is not the still room.
  runFrames(*window, runtime, draw, 1.0);
  for (auto _ : state) {
    const std::uint64_t firstFrame = runtime.world().frameCount();
    const double cpuBefore = cpuSeconds();
    const Uint64 before = SDL_GetPerformanceCounter();
    runFrames(*window, runtime, draw, seconds);
    wall +=
        static_cast<double>(SDL_GetPerformanceCounter() - before) / static_cast<double>(SDL_GetPerformanceFrequency());
    cpu += cpuSeconds() - cpuBefore;
    frames += runtime.world().frameCount() - firstFrame;
  }
  state.counters["cpu_percent_of_a_core"] = 100.0 * cpu / wall;
  state.counters["cpu_s_per_minute"] = 60.0 * cpu / wall;
  state.counters["frames_per_s"] = static_cast<double>(frames) / wall;
}

void BM_IdleTitle(benchmark::State& state) { runIdle(state, kToTitle, false); }
void BM_IdleRoom(benchmark::State& state) { runIdle(state, std::string(kToTitle) + kToRoom, false); }
void BM_RoomWithACatWalking(benchmark::State& state) { runIdle(state, std::string(kToTitle) + kToRoom, true); }

BENCHMARK(BM_IdleTitle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IdleRoom)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RoomWithACatWalking)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace app
