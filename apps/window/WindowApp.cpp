#include "apps/window/WindowApp.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "apps/runtime/GameRuntime.h"
#include "engine/services/ArtManifest.h"
#include "apps/window/FrameClock.h"
#include "apps/window/GameWindow.h"
#include "apps/window/Renderer.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/services/FileResources.h"
#include "engine/services/IndexedResources.h"

namespace app {
namespace {

constexpr const char* kTitle = "Moonpurr";
// Frame pacing when the display cannot wait for its refresh itself.
constexpr engine::Ticks kPacedFrame = engine::kFrameAt60;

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

}  // namespace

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

  FrameClock clock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
  for (;;) {
    // A relaunch brings a new world.
    engine::World& world = runtime->world();
    engine::Input& input = world.input();
    try {
      input.beginFrame();
      if (!window->pollEvents(input)) break;
      const engine::Vec2 screen = input.screenSize();
      services.setScreenSize({static_cast<int>(screen.x), static_cast<int>(screen.y)});
      input.setMobile(services.device().isMobile());
      world.frame(clock.tick(SDL_GetPerformanceCounter()), [&] {
        draw.draw(world);
        SDL_RenderPresent(window->renderer());
      });
      if (services.device().quitRequested()) break;
      if (!window->vsync()) {
        const engine::Ticks spent = clock.sinceTick(SDL_GetPerformanceCounter());
        if (spent < kPacedFrame) SDL_Delay(static_cast<Uint32>((kPacedFrame - spent) * 1000 / engine::kTicksPerSecond));
      }
    } catch (const std::exception& e) {
      // A fault in the first moments of a start: the save goes back to its last good start and
      // the game starts again from there.
      if (runtime->rollBackAfterFailedStart()) {
        try {
          runtime->launchRecovering();
          continue;
        } catch (const std::exception& again) {
          tellPlayer(window->window(), std::string("the game cannot start: ") + again.what());
          return 1;
        }
      }
      // Every whole frame before this one is saved; the player learns what stopped the game.
      tellPlayer(window->window(), std::string("the game stopped: ") + e.what());
      return 1;
    }
  }
  runtime->end();
  return 0;
}

}  // namespace app
