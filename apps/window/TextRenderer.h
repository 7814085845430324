#pragma once

// Labels on screen: the markup parsed (Markup.h), each stretch split between the text and emoji
// fonts (FontRuns.h), words wrapped to the label's width, lines aligned, the outline drawn under
// the letters, and the result kept as one texture for as long as the label shows the same thing.
// Line feeds always break; a word longer than the whole width breaks between letters.

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "apps/window/Fonts.h"
#include "apps/window/Markup.h"
#include "apps/window/Pixels.h"
#include "engine/ui/Widgets.h"

namespace app {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

HorizontalAlign horizontalOf(engine::TextAlignment a);
VerticalAlign verticalOf(engine::TextAlignment a);

// One label to lay out. Sizes (the base's and the markup's) are in units of `sizeScale` pixels;
// the rest is in pixels.
struct LabelRequest {
  std::string text;
  MarkupStyle base;
  float sizeScale = 1.0f;
  int outline = 0;
  engine::Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  // Lines break before they grow wider than this; 0 never wraps.
  int wrapWidth = 0;
  HorizontalAlign align = HorizontalAlign::Center;
};

// The laid-out label as a picture just big enough for its lines (and outline), lines aligned
// within it. Empty (0 x 0) when there is nothing to draw.
Pixmap renderLabel(Fonts& fonts, const LabelRequest& request);

// The size of the picture renderLabel would make, outline left out, and its line count.
struct LabelSize {
  int width = 0;
  int height = 0;
  int lines = 0;
};
LabelSize measureLabel(Fonts& fonts, const LabelRequest& request);

// How a label is drawn in a box `boxWidth` pixels wide at `scale` pixels per canvas unit, with
// its base size `size` (in canvas units).
LabelRequest labelRequest(const engine::Text& text, float boxWidth, float scale, int size);
// Whether measured lines lie within a box (with the wrapping's pixel of slack).
bool labelFits(const LabelSize& size, float boxWidth, float boxHeight);
// The base size a label is drawn at in its box: its own, or for a best-fit label the largest
// from its own down to its floor (minSize) whose lines fit.
int fittedSize(Fonts& fonts, const engine::Text& text, float boxWidth, float boxHeight, float scale);

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, Fonts& fonts);
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;
  ~TextRenderer();

  // Draws a label in its rectangle (SDL pixels, y down) at `scale` pixels per canvas unit.
  void draw(const engine::Text& text, const SDL_FRect& rect, float scale);
  // Call once a frame: labels not drawn for a while give their textures back.
  void endFrame();

  std::size_t cachedLabels() const { return cache_.size(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::unordered_map<std::string, Entry> cache_;
  std::string key_;
  std::uint64_t frame_ = 0;
};

}  // namespace app
