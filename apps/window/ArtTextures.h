#pragma once

// Every picture the game names, as a texture: the image under Resources/ when one ships, else the
// art manifest's stand-in painted at the size it is drawn (its shape, then its emoji or text),
// so no path ever shows a missing-texture box. While a picture changes size every frame (a popup
// growing from nothing) its stand-in is painted at sizes rounded to a few steps and scaled, so
// the opening reuses a handful of paintings instead of painting one every frame.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "apps/window/Fonts.h"
#include "apps/window/Pixels.h"
#include "engine/services/ArtManifest.h"

namespace engine {
class Resources;
}  // namespace engine

namespace app {

// The stand-in for `path` at exactly width x height, emoji and glyph included.
Pixmap paintStandIn(const engine::ArtMatch& art, int width, int height, Fonts& fonts);

// The painting size of a picture that changes size every frame: exact up to 16 pixels, then
// rounded up to steps of a fourth of an octave (19 %), so the frames of an opening popup share a
// dozen paintings, always scaled down, never blown up.
int standInPaintSize(float drawnPixels);

// A texture and whether every pixel of it is solid (drawn by copying rather than blending
// unless a tint fades it).
struct ArtTexture {
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

class ArtTextures {
 public:
  // `resources` may be null (stand-ins only).
  ArtTextures(SDL_Renderer* renderer, engine::Resources* resources, const engine::ArtManifest& manifest, Fonts& fonts);
  ArtTextures(const ArtTextures&) = delete;
  ArtTextures& operator=(const ArtTextures&) = delete;
  ~ArtTextures();

  // The texture for an image path drawn at about this many pixels; null only when SDL fails.
  ArtTexture texture(std::string_view path, float drawnWidth, float drawnHeight);
  // Call once a frame: stand-ins not drawn for a while give their textures back.
  void endFrame();
  // A new scene is in: what the last one prepainted may be let go like any other stand-in.
  void newScene() { ++scene_; }
  // Paints the stand-in for `path` at this size now, while the curtain still covers the scene,
  // and keeps it for as long as this scene lasts: a window opened a minute later shows at once.
  void prepaint(std::string_view path, float drawnWidth, float drawnHeight);

  std::size_t cachedTextures() const { return shipped_.size() + standIns_.size(); }

 private:
  struct Entry {
    ArtTexture art;
    std::uint64_t lastUsed = 0;
    std::uint64_t keptForScene = 0;  // the scene that prepainted it, kept while that one lasts
  };
  const ArtTexture* loadShipped(const std::string& key, std::string_view path);
  ArtTexture standIn(std::string_view path, int width, int height);
  ArtTexture upload(const Pixmap& pixels);

  SDL_Renderer* renderer_;
  engine::Resources* resources_;
  const engine::ArtManifest& manifest_;
  Fonts& fonts_;
  std::unordered_map<std::string, ArtTexture> shipped_;        // path as asked -> texture
  std::unordered_set<std::string> notShipped_;                 // paths with no usable file
  std::unordered_map<std::string, Entry> standIns_;            // path + size -> texture
  std::unordered_set<std::string> paths_;                      // paths drawn at least once
  std::unordered_map<std::string, std::uint64_t> sizesAsked_;  // path + size -> frame last asked
  std::string scratch_;
  std::uint64_t frame_ = 0;
  std::uint64_t scene_ = 1;
};

}  // namespace app
