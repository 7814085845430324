// --screenshot: the window's drawing into a picture, with no window. The drawing runs on SDL's
// software renderer into memory, so it works on a server, and it is the same code that draws
// the window.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <iostream>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "apps/runtime/GameRuntime.h"
#include "apps/window/Renderer.h"
#include "apps/window/WindowApp.h"
#include "engine/services/ArtManifest.h"

namespace app {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererClose {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Fonts and image files without any video device.
class SdlDrawing {
 public:
  SdlDrawing() {
    ttf_ = TTF_Init() == 0;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  ~SdlDrawing() {
    IMG_Quit();
    if (ttf_) TTF_Quit();
  }

 private:
  bool ttf_ = false;
};

int fail(const std::string& message) {
  std::fprintf(stderr, "moonpurr: %s\n", message.c_str());
  return 1;
}

int drawToPng(GameRuntime& runtime, const WindowOptions& options) {
  engine::World& world = runtime.world();
  engine::Resources& resources = runtime.services().resources();
  const engine::ArtManifest& manifest = runtime.services().manifest();
  std::unique_ptr<SDL_Surface, SurfaceFree> surface(
      SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(std::string("no picture of that size: ") + SDL_GetError());
  std::unique_ptr<SDL_Renderer, RendererClose> renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail(std::string("no software renderer: ") + SDL_GetError());
  Fonts fonts(&resources);
  Renderer draw(renderer.get(), &resources, manifest, fonts);
  world.input().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
  draw.draw(world);
  SDL_RenderPresent(renderer.get());
  if (IMG_SavePNG(surface.get(), options.screenshotFile.c_str()) != 0) {
    return fail("cannot write " + options.screenshotFile + ": " + IMG_GetError());
  }
  std::cout << "wrote " << options.screenshotFile << " (" << options.width << " x " << options.height << ")\n";
  return 0;
}

int afterScript(const WindowOptions& options) {
  const driver::ParseResult parsed = driver::loadScript(options.playScript);
  if (!parsed.error.empty()) return fail(parsed.error);
  driver::ScriptPlayer player(options.player, std::cout);
  const driver::PlayResult result = player.play(parsed.commands);
  std::cout << result.passed << " passed, " << result.failed << " failed\n";
  if (!player.runtime().running()) return fail("the script left no game running to take a picture of");
  const int drawn = drawToPng(player.runtime(), options);
  return drawn != 0 ? drawn : result.ok() ? 0 : 1;
}

// The bare game on quiet services: no sound, a fixed seed, and a new save in memory unless a
// save folder is named, so the picture shows what a start shows.
int afterTitle(const WindowOptions& options) {
  GameRuntime runtime(GameServices::make(options.player, ServiceKind::Quiet));
  runtime.services().setScreenSize({options.width, options.height});
  runtime.launch();
  const engine::Vec2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
  const auto frames = static_cast<int>(kScreenshotWaitSeconds * 60.0);
  for (int i = 0; i < frames && runtime.running() && !runtime.services().device().quitRequested(); ++i) {
    engine::World& world = runtime.world();
    world.input().setScreenSize(size);
    world.frame(engine::kFrameAt60);
    world.input().beginFrame();
  }
  return drawToPng(runtime, options);
}

}  // namespace

int takeScreenshot(const WindowOptions& options) {
  SdlDrawing sdl;
  try {
    return options.playScript.empty() ? afterTitle(options) : afterScript(options);
  } catch (const std::exception& e) {
    return fail(std::string("no screenshot: ") + e.what());
  }
}

}  // namespace app
