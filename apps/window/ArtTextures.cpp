#include "apps/window/ArtTextures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "apps/window/ArtPainter.h"
#include "apps/window/TextRenderer.h"
#include "engine/core/Log.h"
#include "engine/services/Resources.h"

namespace app {
namespace {

constexpr int kLargestPainting = 4096;

// A copy of `src` resized to w x h with smooth filtering.
Pixmap resized(Pixmap& src, int w, int h) {
  // Both surfaces wrap the pixmaps' own memory, so the stretch writes straight into `out`, and
  // freeing the surfaces leaves the pixels alone.
  Pixmap out(w, h);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(src.pixels.data(), src.width, src.height, 32, src.width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

// Draws `text` (emoji, a symbol or a name) as large as `height` allows and no wider than `width`,
// centred in the box.
void drawCentred(Pixmap& canvas, const std::string& text, const engine::Color& color, const engine::Rect& box,
                 Fonts& fonts) {
  if (text.empty() || box.width < 2.0f || box.height < 2.0f) return;
  LabelRequest request;
  request.text = text;
  request.base.color = color;
  request.base.bold = true;
  request.align = HorizontalAlign::Center;
  // A line is about 1.2 sizes tall (emoji 128 / 109), so this size fills the box's height.
  request.base.size = std::max(1, static_cast<int>(box.height / 1.2f));
  Pixmap label = renderLabel(fonts, request);
  if (label.width <= 0 || label.height <= 0) return;
  // The 1.0 means a label is shrunk but not enlarged. A 300 x 40 label in a 150 x 48 box gives
  // min(1, 0.5, 1.2) = 0.5 and becomes 150 x 20.
  const float fit =
      std::min({1.0f, box.width / static_cast<float>(label.width), box.height / static_cast<float>(label.height)});
  if (fit < 1.0f) {
    const int w = std::max(1, static_cast<int>(static_cast<float>(label.width) * fit));
    const int h = std::max(1, static_cast<int>(static_cast<float>(label.height) * fit));
    label = resized(label, w, h);
  }
  const int x = static_cast<int>(std::lround(box.x + (box.width - static_cast<float>(label.width)) * 0.5f));
  const int y = static_cast<int>(std::lround(box.y + (box.height - static_cast<float>(label.height)) * 0.5f));
  blendOver(canvas.view(), label.view(), x, y);
}

// Whether no pixel lets anything under it show.
bool solid(const std::uint32_t* pixels, int width, int height, int pitch) {
  // `pitch` counts pixels, not bytes, which is why loadShipped divides the surface's pitch by 4.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha is the top byte of ARGB8888, so any value below 0xFF000000 has an alpha under 255.
      if (pixels[y * pitch + x] < 0xFF000000u) return false;
    }
  }
  return true;
}

}  // namespace

int standInPaintSize(float drawnPixels) {
  // Written as a negation so that NaN ends up here too, along with zero and negative sizes.
  if (!(drawnPixels > 1.0f)) return 1;
  if (drawnPixels <= 16.0f) return static_cast<int>(std::ceil(drawnPixels));
  static const float kStep = std::pow(2.0f, 0.25f);
  // Counts quarter-octave steps above 16, rounded up: 20 is 1.29 steps, so 2, which gives 16 *
  // 1.414 = 22.6 and a size of 23. The small slack keeps a size lying exactly on a step, such as
  // 32, from being pushed to the next one by float error; the slack in the next line does the same
  // for whole pixels.
  const float steps = std::ceil(std::log(drawnPixels / 16.0f) / std::log(kStep) - 1e-4f);
  return std::min(kLargestPainting, static_cast<int>(std::ceil(16.0f * std::pow(kStep, steps) - 1e-3f)));
}

Pixmap paintStandIn(const engine::ArtMatch& art, int width, int height, Fonts& fonts) {
  // `art.style` must not be null.
  const engine::ArtStyle& style = *art.style;
  Pixmap canvas = paintArtShape(style, width, height);
  const engine::Rect body = artBodyBox(style, canvas.width, canvas.height);
  const float shorter = std::min(body.width, body.height);
  // borderWidth and glyphScale are fractions of the body's shorter side. On a 200 x 70 body a
  // border of 0.03 would be 2.1 pixels, so the 8 % minimum wins and the inset is 5.6.
  const float inset = std::max(style.borderWidth * shorter, 0.08f * shorter);
  const engine::Rect inner{body.x + inset, body.y + inset, body.width - 2.0f * inset, body.height - 2.0f * inset};
  const float mark = style.glyphScale * shorter;
  const bool both = !style.emoji.empty() && !art.glyph.empty();
  if (!style.emoji.empty()) {
    // With a caption the emoji keeps the upper part and the caption sits under it.
    const float areaHeight = both ? inner.height * 0.7f : inner.height;
    const float h = std::min(mark, areaHeight);
    const engine::Rect area{inner.x, inner.y + (areaHeight - h) * 0.5f, inner.width, h};
    drawCentred(canvas, style.emoji, {1.0f, 1.0f, 1.0f, 1.0f}, area, fonts);
  }
  if (!art.glyph.empty()) {
    const float areaTop = both ? inner.y + inner.height * 0.7f : inner.y;
    const float areaHeight = both ? inner.height * 0.3f : inner.height;
    // A caption under an emoji fills its 30 % strip whatever glyphScale says; a glyph alone
    // follows glyphScale, up to the inner height.
    const float h = std::min(both ? areaHeight : mark, areaHeight);
    const engine::Rect area{inner.x, areaTop + (areaHeight - h) * 0.5f, inner.width, h};
    drawCentred(canvas, art.glyph, style.glyphColor, area, fonts);
  }
  return canvas;
}

ArtTextures::ArtTextures(SDL_Renderer* renderer, engine::Resources* resources, const engine::ArtManifest& manifest,
                         Fonts& fonts)
    : renderer_(renderer), resources_(resources), manifest_(manifest), fonts_(fonts) {}

// Must run before the renderer is destroyed, because SDL frees a renderer's textures with it and
// these handles would then dangle.
ArtTextures::~ArtTextures() {
  for (auto& [key, art] : shipped_) SDL_DestroyTexture(art.texture);
  for (auto& [key, entry] : standIns_) SDL_DestroyTexture(entry.art.texture);
}

ArtTexture ArtTextures::upload(const Pixmap& pixels) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
  if (!t) return {};
  SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return {t, solid(pixels.pixels.data(), pixels.width, pixels.height, pixels.width)};
}

// The returned pointer stays good for this object's lifetime: shipped_ entries are not erased, and
// an unordered_map keeps its elements in place when it grows. `key` is scratch_ itself, so nothing
// in here may write to scratch_.
const ArtTexture* ArtTextures::loadShipped(const std::string& key, std::string_view path) {
  if (auto it = shipped_.find(key); it != shipped_.end()) return &it->second;
  if (notShipped_.contains(key) || !resources_) return nullptr;
  const std::string file = resources_->filePath(path);
  ArtTexture art;
  if (!file.empty()) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 hands `rw` over to SDL_image, which closes it even when loading fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    // Converted so that solid() can read every file's pixels as 32-bit ARGB, whatever its own
    // format.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (surface) {
      art.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      art.opaque =
          solid(static_cast<const std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4);
      SDL_FreeSurface(surface);
    }
    if (art.texture) {
      SDL_SetTextureBlendMode(art.texture, SDL_BLENDMODE_BLEND);
    } else {
      engine::logWarning("image " + file + " cannot be read (" + IMG_GetError() + "); its stand-in art is drawn");
    }
  }
  // A failure is remembered as well, so the disk is not tried every frame and the warning comes
  // once per path. A file added later is not noticed.
  if (!art.texture) {
    notShipped_.insert(key);
    return nullptr;
  }
  return &shipped_.emplace(key, art).first->second;
}

// Leaves the full cache key in scratch_, which prepaint relies on. `path` must not be a view into
// scratch_, since it is read again after scratch_ is rebuilt. The texture stays owned by the
// cache, and endFrame may destroy it once it goes unused.
ArtTexture ArtTextures::standIn(std::string_view path, int w, int h) {
  scratch_.assign(path);
  scratch_ += '|';
  scratch_ += std::to_string(w);
  scratch_ += 'x';
  scratch_ += std::to_string(h);
  auto it = standIns_.find(scratch_);
  if (it == standIns_.end()) {
    Entry entry;
    entry.art = upload(paintStandIn(manifest_.find(path), w, h, fonts_));
    it = standIns_.emplace(scratch_, entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second.art;
}

ArtTexture ArtTextures::texture(std::string_view path, float drawnWidth, float drawnHeight) {
  scratch_.assign(path);
  if (const ArtTexture* shipped = loadShipped(scratch_, path)) return *shipped;
  const int w = std::max(1, static_cast<int>(std::lround(drawnWidth)));
  const int h = std::max(1, static_cast<int>(std::lround(drawnHeight)));
  // Painted at exactly the drawn size, a picture is copied without scaling, which is several
  // times faster. A size seen for the first time is painted at once only for a picture new to
  // the screen or one that kept that size since the last frame; a picture changing size every
  // frame (a popup growing) uses the nearest rounded size instead.
  std::string exact = scratch_ + '|' + std::to_string(w) + 'x' + std::to_string(h);
  // This key must be spelled just as standIn spells it ("UI/btn_Ok|200x70"), or exact paintings
  // would not be found again.
  if (auto it = standIns_.find(exact); it != standIns_.end()) {
    it->second.lastUsed = frame_;
    return it->second.art;
  }
  const bool newPicture = paths_.insert(std::string(path)).second;
  auto [seen, first] = sizesAsked_.try_emplace(std::move(exact), frame_);
  // Steady means the same size was asked in the frame just before: stamped 7, asked again in frame
  // 8. A second request within one frame does not count. The stamp is read here before the next
  // line renews it.
  const bool steady = !first && seen->second + 1 == frame_;
  seen->second = frame_;
  if (newPicture || steady) return standIn(path, w, h);
  // Each side is rounded by itself, so 100 x 35 is painted at 108 x 39 and the caller scales it
  // down.
  return standIn(path, standInPaintSize(drawnWidth), standInPaintSize(drawnHeight));
}

void ArtTextures::prepaint(std::string_view path, float drawnWidth, float drawnHeight) {
  scratch_.assign(path);
  if (loadShipped(scratch_, path)) return;
  const int w = std::max(1, static_cast<int>(std::lround(drawnWidth)));
  const int h = std::max(1, static_cast<int>(std::lround(drawnHeight)));
  standIn(path, w, h);
  // scratch_ now holds the key standIn built, not the bare path assigned above.
  standIns_.find(scratch_)->second.keptForScene = scene_;
  paths_.insert(std::string(path));
}

void ArtTextures::endFrame() {
  ++frame_;
  // Sizes a popup passed through while opening are let go a few seconds later.
  constexpr std::uint64_t kKeepFrames = 180;
  if (frame_ % 60 != 0) return;
  for (auto it = standIns_.begin(); it != standIns_.end();) {
    // keptForScene is 0 for entries that were not prepainted, and scene_ starts at 1, so those
    // match no scene. With a sweep every 60 frames, one last used in frame 100 survives frame 240
    // (140 unused) and goes in frame 300 (200 unused).
    if (it->second.keptForScene != scene_ && frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.art.texture);
      it = standIns_.erase(it);
    } else {
      ++it;
    }
  }
  // Sizes asked in the frame that just ended differ by 1 and must stay, or texture() could not see
  // them as steady in the next frame.
  std::erase_if(sizesAsked_, [this](const auto& entry) { return frame_ - entry.second > 1; });
}

}  // namespace app
