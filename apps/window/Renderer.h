#pragma once

// Draws what the player sees of a world, in the world's screen size (Input::screenSize):
//   1. the main camera's background;
//   2. world sprites seen through the main camera, farthest first (larger z behind smaller z; the
//      later in the hierarchy in front when level), tinted, mirrored by flipX or a negative scale;
//   3. the UI: root canvases in sorting order (the later on top when level), each element's
//      image then its label, then its children in order; a scroll view's rows are cut to its
//      viewport, as the pointer router only takes taps there.
// A held button shows pressed (a little darker) while the pointer is on it.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "apps/window/ArtTextures.h"
#include "apps/window/Fonts.h"
#include "apps/window/TextRenderer.h"
#include "engine/core/World.h"
#include "engine/ui/UiLayout.h"
#include "engine/world2d/WorldComponents.h"
#include "engine/world2d/WorldGeometry.h"

namespace app {

class Renderer {
 public:
  // `resources` may be null (stand-in art only). Everything must outlive the renderer.
  Renderer(SDL_Renderer* renderer, engine::Resources* resources, const engine::ArtManifest& manifest, Fonts& fonts);

  // Clears the target and draws the world; presenting is the caller's.
  void draw(const engine::World& world);
  // A fingerprint of what draw() would put on screen (every rectangle, picture, tint and label),
  // found by walking the world without drawing: the window skips drawing frames that would look
  // like the one on screen.
  std::uint64_t signature(const engine::World& world);
  // Behind the curtain of a newly loaded scene: lays out and paints everything the scene can
  // show, hidden windows included, so no frame after the curtain opens stalls on painting.
  void prepaint(const engine::World& world);

  TextRenderer& text() { return text_; }
  ArtTextures& art() { return art_; }

 private:
  void drawSprites(const engine::World& world, engine::Vec2 screen);
  void drawElement(const engine::GameObject& o, const engine::UiPlacement& at, const SDL_Rect& clip,
                   engine::Vec2 screen);
  void drawImage(const engine::Image& image, const engine::Rect& r, bool mirrorX, bool mirrorY, engine::Vec2 screen);
  void fill(const SDL_Rect& r, const engine::Color& c);
  // Sets the tint and blending of a texture for one draw; null when there is none.
  SDL_Texture* prepare(const ArtTexture& art, const engine::Color& tint);
  void clipTo(const SDL_Rect& clip);
  void mix(const void* data, std::size_t size);
  template <class T>
  void mix(const T& value) {
    mix(&value, sizeof value);
  }
  void mixColor(const engine::Color& c);
  void prepaintElement(const engine::GameObject& o, const engine::UiPlacement& at, engine::Vec2 screen);

  SDL_Renderer* renderer_;
  ArtTextures art_;
  TextRenderer text_;
  const engine::Button* pressed_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  // While measuring, the drawing calls only add to the fingerprint.
  bool measuring_ = false;
  std::uint64_t fingerprint_ = 0;
  std::vector<engine::DepthSortedSprite> sprites_;
  std::vector<engine::SpriteRenderer*> found_;
  std::vector<const engine::Canvas*> canvases_;
};

// Screen rectangles (origin bottom left, y up) to SDL's (origin top left, y down), edges rounded
// to whole pixels so that neighbouring elements meet without gaps.
SDL_Rect toSdl(const engine::Rect& r, float screenHeight);

}  // namespace app
