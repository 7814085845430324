#pragma once

// Pictures in memory as the window builds them before they become textures: 32-bit pixels
// 0xAARRGGBB (the layout SDL_ttf renders text in), with straight (not premultiplied) alpha.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace app {

// A window onto pixels owned elsewhere (a Pixmap or an SDL surface); `pitch` counts pixels.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  std::uint32_t& at(int x, int y) const { return pixels[y * pitch + x]; }
};

struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Pixmap() = default;
  Pixmap(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0u) {}
  PixelView view() { return {pixels.data(), width, height, width}; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

std::uint32_t packColor(const engine::Color& c);
engine::Color unpackColor(std::uint32_t argb);

// Lays `src` over `dst` with its top-left corner at (x, y); parts outside `dst` are skipped.
// Straight alpha both ways, so a light label keeps its colour at its soft edges.
void blendOver(const PixelView& dst, const PixelView& src, int x, int y);

}  // namespace app
