// What the window costs: one drawn frame of a busy room (40 pieces of furniture, 10 cats, a top
// bar, a menu of 8 buttons, a shop list of 30 rows, a dialogue and a toast) at 1280 x 720 on
// SDL's software renderer, the slowest way the game is drawn (goal: under 8 ms), the window's
// peak memory (goal: under 150 MB), and for every shipped scene the frames after its curtain
// opens, its pictures painted behind the curtain (goal: none over 16 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/window/Fonts.h"
#include "apps/window/Renderer.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"
#include "engine/ui/Widgets.h"
#include "tests/support/WindowFixture.h"

namespace app {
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
  WindowFixture window({1280.0f, 720.0f}, "Busy");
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
  WindowFixture window({1280.0f, 720.0f}, "Busy");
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
    auto window = std::make_unique<WindowFixture>(engine::Vec2{1280.0f, 720.0f}, "Busy");
    state.ResumeTiming();
    window->render();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WindowFirstFrameOfBusyRoom)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game's own room past the title, as a player first sees it, drawn frame after frame.
void BM_WindowFrameOfWitchRoom(benchmark::State& state) {
  std::ostringstream log;
  driver::PlayOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  driver::ScriptPlayer player(options, log);
  const auto script = driver::parseScript(
      "language en\nstart\ntap LanguageManager.btnList[1]\ntap LanguageManager.BtnOK\nwait 12\n"
      "tap TitleManager.Btn_StartGame\nwait 2\nexpect scene WitchRoom\n",
      "room");
  if (!player.play(script.commands).ok()) {
    state.SkipWithError(("the room could not be reached:\n" + log.str()).c_str());
    return;
  }
  engine::World& world = player.runtime().world();
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    engine::FileResources resources(MOONPURR_RESOURCES_DIR);
    const engine::ArtManifest manifest = engine::ArtManifest::load(resources);
    Fonts fonts(&resources);
    Renderer draw(target, &resources, manifest, fonts);
    draw.draw(world);
    for (auto _ : state) {
      world.frame(engine::kFrameAt60, [&] {
        draw.draw(world);
        SDL_RenderPresent(target);
      });
    }
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
  TTF_Quit();
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WindowFrameOfWitchRoom)->Unit(benchmark::kMillisecond);

// The hitch the busy room's first frame had, now painted behind the curtain: the prepaint (part of
// the load) and the first frame after it.
void BM_WindowFirstFrameOfBusyRoomPrepainted(benchmark::State& state) {
  double prepaint = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<WindowFixture>(engine::Vec2{1280.0f, 720.0f}, "Busy");
    const auto begun = std::chrono::steady_clock::now();
    window->renderer().prepaint(window->world());
    prepaint += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    state.ResumeTiming();
    window->render();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
  state.counters["prepaint_ms"] = prepaint / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowFirstFrameOfBusyRoomPrepainted)->Unit(benchmark::kMillisecond)->Iterations(5);

double millisecondsSince(std::chrono::steady_clock::time_point begun) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
}

// The game past its title, once for all the scenes below.
driver::ScriptPlayer& playerInTheRoom(std::ostringstream& log) {
  static driver::PlayOptions options = [] {
    driver::PlayOptions o;
    o.resourcesDir = MOONPURR_RESOURCES_DIR;
    return o;
  }();
  static driver::ScriptPlayer player(options, log);
  static const bool reached = player
                                  .play(driver::parseScript("language en\nstart\ntap LanguageManager.btnList[1]\n"
                                                            "tap LanguageManager.BtnOK\nwait 12\n"
                                                            "tap TitleManager.Btn_StartGame\nwait 2\n",
                                                            "room")
                                            .commands)
                                  .ok();
  if (!reached) throw std::runtime_error("the room could not be reached:\n" + log.str());
  return player;
}

// A shipped scene as the window opens it: loaded, painted behind its curtain (prepaint_ms, part
// of the load), then two seconds of frames while the curtain opens: the first frame after the
// prepaint (first_ms) and the slowest of them all (worst_ms). A fresh renderer each time, so
// nothing painted for an earlier scene helps.
void BM_WindowSceneOpens(benchmark::State& state, const std::string& scene) {
  static std::ostringstream log;
  engine::World* world = nullptr;
  try {
    world = &playerInTheRoom(log).runtime().world();
    world->loadSceneNow(scene);
  } catch (const std::exception& e) {
    state.SkipWithError((scene + ": " + e.what()).c_str());
    return;
  }
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  world->input().setScreenSize({1280.0f, 720.0f});
  double prepaint = 0.0;
  double first = 0.0;
  double worst = 0.0;
  {
    engine::FileResources resources(MOONPURR_RESOURCES_DIR);
    const engine::ArtManifest manifest = engine::ArtManifest::load(resources);
    Fonts fonts(&resources);
    for (auto _ : state) {
      Renderer draw(target, &resources, manifest, fonts);
      auto begun = std::chrono::steady_clock::now();
      draw.prepaint(*world);
      prepaint = millisecondsSince(begun);
      for (int frame = 0; frame < 120; ++frame) {
        double drawn = 0.0;
        world->frame(engine::kFrameAt60, [&] {
          begun = std::chrono::steady_clock::now();
          draw.draw(*world);
          SDL_RenderPresent(target);
          drawn = millisecondsSince(begun);
        });
        if (frame == 0) first = drawn;
        worst = std::max(worst, drawn);
      }
    }
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
  TTF_Quit();
  state.counters["prepaint_ms"] = prepaint;
  state.counters["first_ms"] = first;
  state.counters["worst_ms"] = worst;
  state.counters["peak_MB"] = peakMegabytes();
}

// One case per scene file, so a scene added later is measured too.
const bool kScenesRegistered = [] {
  std::vector<std::string> scenes;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MOONPURR_RESOURCES_DIR) + "/Scenes")) {
    if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
  }
  std::sort(scenes.begin(), scenes.end());
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("BM_WindowSceneOpens/" + scene).c_str(), BM_WindowSceneOpens, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace app
