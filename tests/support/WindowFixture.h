/*
 * Loads a scene into a world and draws it into a surface in memory whose pixels can be read back.
 * The constructor installs the services, builds the world and loads the scene, then makes the
 * drawing target. After that a test changes the world, calls render() and reads colours with at()
 * or pixels(), which show the last drawing and not later changes. Points and rectangles use the
 * world's screen size, which resize() keeps equal to the surface.
 */
#pragma once

// The window's test scene (tests/window/Resources/Scenes/SelectLanguage.json) loaded into a
// world and drawn with SDL's software renderer into memory, so tests can look at the pixels the
// player would see, with no display.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <optional>
#include <string>

#include "apps/window/Renderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/ArtManifest.h"
#include "engine/services/FileResources.h"
#include "engine/ui/UiLayout.h"

namespace app {

class WindowFixture {
 public:
  explicit WindowFixture(engine::Vec2 screen = {1280.0f, 720.0f}, const std::string& scene = "SelectLanguage")
      : resources_(MOONPURR_WINDOW_FIXTURE_DIR), manifest_(engine::ArtManifest::load(resources_)) {
    TTF_Init();
    resources_.setImageSizeSource(&manifest_);
    engine::Services services;
    services.resources = &resources_;
    installed_.emplace(services);
    world_ = std::make_unique<engine::World>();
    loader_ = std::make_unique<engine::SceneLoader>(resources_);
    world_->setSceneSource(loader_.get());
    world_->input().setScreenSize(screen);
    world_->loadSceneNow(scene);
    // Needs the world to exist, since it also sets the world's screen size. On this first call
    // there is no old target to free.
    resize(screen);
    fonts_ = std::make_unique<Fonts>(&resources_);
  }
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;
  ~WindowFixture() {
    // Released from user to used: the drawer holds the renderer and the fonts, the fonts must
    // close before TTF_Quit, and the SDL renderer draws into the surface.
    draw_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  engine::World& world() { return *world_; }
  engine::GameObject& object(const std::string& path) {
    engine::GameObject* o = world_->findPath(path);
    if (!o) throw std::runtime_error("no object " + path + " in the test scene");
    return *o;
  }
  engine::Vec2 screen() const { return world_->input().screenSize(); }
  engine::Rect rectOf(const std::string& path) { return engine::screenRect(object(path), screen()); }
  engine::Vec2 centreOf(const std::string& path) {
    const engine::Rect r = rectOf(path);
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  // A new drawing target of this size, the world's screen size with it.
  void resize(engine::Vec2 screen) {
    // The drawer is tied to the old SDL renderer, so it goes first; renderer() makes a new one at
    // the next use. The new surface stays undrawn until render() is called.
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(screen.x), static_cast<int>(screen.y), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    world_->input().setScreenSize(screen);
  }

  void render() {
    renderer().draw(*world_);
    SDL_RenderPresent(renderer_);
  }

  // The drawn colour at a screen point (origin bottom left, y up).
  engine::Color at(engine::Vec2 p) const {
    const int x = static_cast<int>(p.x);
    // Surface rows count from the top, so y is flipped: at height 720, y 0 reads row 719 and y 719
    // reads row 0. The point must lie inside the surface.
    const int y = surface_->h - 1 - static_cast<int>(p.y);
    // The pitch is in bytes and may exceed the width, hence the division by 4 for 32-bit pixels.
    const auto* row = static_cast<const std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
    // Forces full alpha, so colours compare by red, green and blue alone.
    return unpackColor(row[x] | 0xFF000000u);
  }
  // Every pixel, for comparing two drawings.
  std::vector<std::uint32_t> pixels() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = static_cast<const std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
      // Copies only the visible width of each row, top row first, so pixel (x, y) is at y * width
      // + x and row padding never enters a comparison.
      out.insert(out.end(), row, row + surface_->w);
    }
    return out;
  }
  int width() const { return surface_->w; }
  SDL_Surface* surface() const { return surface_; }
  Renderer& renderer() {
    if (!draw_) draw_ = std::make_unique<Renderer>(renderer_, &resources_, manifest_, *fonts_);
    return *draw_;
  }

 private:
  // Members are destroyed in reverse order, so the world goes before the loader it reads scenes
  // from, and both go before the installed services and the resources.
  engine::FileResources resources_;
  engine::ArtManifest manifest_;
  std::optional<engine::ScopedServices> installed_;
  std::unique_ptr<engine::SceneLoader> loader_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<Fonts> fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Renderer> draw_;
};

}  // namespace app
