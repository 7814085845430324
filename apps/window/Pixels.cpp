#include "apps/window/Pixels.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Every pixel of a stand-in goes through here, so it rounds by adding a half rather than lround.
std::uint32_t toByte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::uint32_t packColor(const engine::Color& c) {
  return toByte(c.a) << 24 | toByte(c.r) << 16 | toByte(c.g) << 8 | toByte(c.b);
}

engine::Color unpackColor(std::uint32_t argb) {
  return engine::Color::fromBytes(static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                  static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24));
}

void blendOver(const PixelView& dst, const PixelView& src, int x, int y) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(dst.width, x + src.width);
  const int y1 = std::min(dst.height, y + src.height);
  for (int dy = y0; dy < y1; ++dy) {
    for (int dx = x0; dx < x1; ++dx) {
      const std::uint32_t s = src.at(dx - x, dy - y);
      const std::uint32_t sa = s >> 24;
      if (sa == 0) continue;
      std::uint32_t& d = dst.at(dx, dy);
      const std::uint32_t da = d >> 24;
      if (sa == 255 || da == 0) {
        d = s;
        continue;
      }
      // out = s + d * (1 - sa), in straight alpha: colours weighted by their alphas.
      const std::uint32_t dw = da * (255 - sa) / 255;
      const std::uint32_t oa = sa + dw;
      auto channel = [&](int shift) {
        const std::uint32_t sc = (s >> shift) & 0xFF;
        const std::uint32_t dc = (d >> shift) & 0xFF;
        return ((sc * sa + dc * dw + oa / 2) / oa) << shift;
      };
      d = oa << 24 | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace app
