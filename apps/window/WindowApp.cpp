#include "apps/window/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "apps/runtime/GameRuntime.h"
#include "apps/window/FrameClock.h"
#include "apps/window/GameWindow.h"
#include "apps/window/Pacer.h"
#include "apps/window/Renderer.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"
#include "engine/services/IndexedResources.h"

namespace app {
namespace {

constexpr const char* kTitle = "Moonpurr";

// On a desktop Linux session a window needs X11 or Wayland; SDL's own drivers (dummy, offscreen,
// kmsdrm) are chosen on purpose through SDL_VIDEODRIVER.
bool displayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
#else
  return true;
#endif
}

void tellPlayer(SDL_Window* window, const std::string& message) {
  std::fprintf(stderr, "moonpurr: %s\n", message.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, message.c_str(), window);
}

// The window's sound. SDL_mixer finds shipped sound files through an index of its own, made
// before the game's services, which play through it.
struct WindowSound {
  explicit WindowSound(const std::string& resourcesDir) : soundFiles(resourcesDir), audio(&soundFiles) {}

  engine::FileResources soundFiles;
  engine::SdlAudio audio;
};

// The refresh of the display the window is on, 0 when it does not say (SDL's dummy driver).
int refreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool eventsWaiting() {
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

// Sleeps until `ticks` after `from` on the frame clock, in slices of a display frame so that a
// tap during a long idle sleep is answered within one frame, as if the window had been drawing
// all along. Timed against the counter, so a sleep the system ends late does not add up.
void sleepFor(engine::Ticks ticks, engine::Ticks slice, const FrameClock& clock) {
  for (;;) {
    const engine::Ticks left = ticks - clock.sinceTick(SDL_GetPerformanceCounter());
    if (left <= 0 || eventsWaiting()) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(left, slice) * 5 / 3));
  }
}

}  // namespace

int runFrames(GameWindow& window, GameRuntime& runtime, Renderer& draw, double wallSeconds) {
  GameServices& services = runtime.services();
  FrameClock clock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
  // Paced by our own clock whatever vsync claims: a driver may say it waits and not.
  Pacer pacer(refreshRate(window.window()));
  const engine::World* shownWorld = nullptr;
  std::uint64_t shownLoads = 0;
  std::uint64_t onScreen = 0;
  bool drawnOnce = false;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 stopAt = SDL_GetPerformanceCounter() + static_cast<Uint64>(wallSeconds * static_cast<double>(frequency));
  for (;;) {
    if (wallSeconds > 0.0 && SDL_GetPerformanceCounter() >= stopAt) break;
    // A relaunch brings a new world.
    engine::World& world = runtime.world();
    engine::Input& input = world.input();
    try {
      input.beginFrame();
      const bool events = eventsWaiting();
      if (!window.pollEvents(input)) break;
      const engine::Vec2 screen = input.screenSize();
      services.setScreenSize({static_cast<int>(screen.x), static_cast<int>(screen.y)});
      input.setMobile(services.device().isMobile());
      if (&world != shownWorld || world.sceneLoads() != shownLoads) {
        // A new scene, still behind its curtain: everything it can show is painted now, at this
        // frame's window size, and the time that took belongs to the load, not to the fade.
        shownWorld = &world;
        shownLoads = world.sceneLoads();
        draw.prepaint(world);
        drawnOnce = false;
        clock.tick(SDL_GetPerformanceCounter());
      }
      bool changed = false;
      const engine::Ticks frameTime = clock.tick(SDL_GetPerformanceCounter());
      world.frame(frameTime, [&] {
        // A frame that would look like the one on screen is not drawn again; a window event
        // (uncovered, resized) always redraws.
        const std::uint64_t look = draw.signature(world);
        if (drawnOnce && look == onScreen && !events) return;
        draw.draw(world);
        SDL_RenderPresent(window.renderer());
        onScreen = look;
        drawnOnce = true;
        changed = true;
      });
      if (services.device().quitRequested()) break;
      // A flip-book's page turning on its timetable (a cat breathing) is a timed wake, not
      // movement: the window still rests between pages.
      pacer.noteFrame((changed && !world.changedOnSchedule()) || events || input.pointerHeld(), frameTime);
      const bool busy = !pacer.settled() || world.wantsFrames() || clipsPlaying(world);
      const engine::Ticks spent = clock.sinceTick(SDL_GetPerformanceCounter());
      sleepFor(spent + pacer.sleepAfter(spent, busy, world.untilFrameWanted()), pacer.busyFrame(), clock);
    } catch (const std::exception& e) {
      // A fault in the first moments of a start: the save goes back to its last good start and
      // the game starts again from there.
      if (runtime.rollBackAfterFailedStart()) {
        try {
          shownWorld = nullptr;
          runtime.launchRecovering();
          continue;
        } catch (const std::exception& again) {
          tellPlayer(window.window(), std::string("the game cannot start: ") + again.what());
          return 1;
        }
      }
      // Every whole frame before this one is saved; the player learns what stopped the game.
      tellPlayer(window.window(), std::string("the game stopped: ") + e.what());
      return 1;
    }
  }
  return 0;
}

int runWindow(const WindowOptions& options) {
  if (!displayAvailable()) return kNoDisplay;
  SdlVideo video;
  if (!video.ok()) {
    engine::logWarning(std::string("no video: ") + SDL_GetError());
    return kNoDisplay;
  }
  std::string whyNot;
  std::unique_ptr<GameWindow> window = GameWindow::open(kTitle, options.width, options.height, whyNot);
  if (!window) {
    engine::logWarning(whyNot);
    return kNoDisplay;
  }
  std::optional<WindowSound> sound;
  std::unique_ptr<GameRuntime> runtime;
  try {
    sound.emplace(options.player.resourcesDir);
    runtime = std::make_unique<GameRuntime>(GameServices::make(options.player, ServiceKind::Player, &sound->audio));
  } catch (const std::exception& e) {
    tellPlayer(window->window(), std::string("the game's content cannot be read: ") + e.what());
    return 1;
  }
  GameServices& services = runtime->services();
  Fonts fonts(&services.resources());
  Renderer draw(window->renderer(), &services.resources(), services.manifest(), fonts);
  try {
    runtime->launchRecovering();
  } catch (const std::exception& e) {
    tellPlayer(window->window(), std::string("the game cannot start: ") + e.what());
    return 1;
  }

  const int status = runFrames(*window, *runtime, draw);
  if (status == 0) runtime->end();
  return status;
}

}  // namespace app
