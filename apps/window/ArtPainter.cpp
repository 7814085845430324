#include "apps/window/ArtPainter.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

engine::Color mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distance from a pixel centre to the shape's outline, negative inside.
class ShapeField {
 public:
  ShapeField(const engine::ArtStyle& style, const engine::Rect& box) : shape_(style.shape) {
    cx_ = box.x + box.width * 0.5f;
    cy_ = box.y + box.height * 0.5f;
    hx_ = box.width * 0.5f;
    hy_ = box.height * 0.5f;
    const float shorter = std::min(box.width, box.height);
    switch (shape_) {
      case engine::ArtShape::Rect:
        radius_ = 0.0f;
        break;
      case engine::ArtShape::Rounded:
        radius_ = std::min(style.corner, 0.5f) * shorter;
        break;
      case engine::ArtShape::Pill:
      case engine::ArtShape::Circle:
        radius_ = shorter * 0.5f;
        break;
    }
  }

  float at(float x, float y) const {
    const float px = std::abs(x - cx_);
    const float py = std::abs(y - cy_);
    if (shape_ == engine::ArtShape::Circle) {
      // An ellipse filling the box; the scaled distance is close enough for a one-pixel edge.
      const float shorter = std::min(hx_, hy_);
      const float nx = px / hx_;
      const float ny = py / hy_;
      return (std::sqrt(nx * nx + ny * ny) - 1.0f) * shorter;
    }
    const float qx = px - hx_ + radius_;
    const float qy = py - hy_ + radius_;
    // Only the corners need the square root; along the sides one axis decides.
    const float outside = qx > 0.0f && qy > 0.0f ? std::sqrt(qx * qx + qy * qy) : std::max(std::max(qx, qy), 0.0f);
    return outside + std::min(std::max(qx, qy), 0.0f) - radius_;
  }

 private:
  engine::ArtShape shape_;
  float cx_ = 0, cy_ = 0, hx_ = 0, hy_ = 0, radius_ = 0;
};

// How much of the pattern's colour shows at a point of the body, 0 to 1, edges softened.
float patternAt(engine::ArtPattern pattern, float x, float y, float period) {
  auto band = [period](float v) {
    const float phase = std::fmod(v, period) / period;  // 0..1 across one period
    // Accent on the first half, with a pixel of smoothing at both of its edges.
    const float edge = 1.0f / period;
    return clamp01(std::min(phase, 0.5f - phase) / edge + 0.5f);
  };
  switch (pattern) {
    case engine::ArtPattern::None:
      return 0.0f;
    case engine::ArtPattern::Stripes:
      return band(y);
    case engine::ArtPattern::Columns:
      return band(x);
    case engine::ArtPattern::Checks: {
      const int cell = static_cast<int>(std::floor(x / period)) + static_cast<int>(std::floor(y / period));
      return (cell & 1) ? 1.0f : 0.0f;
    }
    case engine::ArtPattern::Dots: {
      const float dx = std::fmod(x, period) - period * 0.5f;
      const float dy = std::fmod(y, period) - period * 0.5f;
      return clamp01(period * 0.22f - std::hypot(dx, dy) + 0.5f);
    }
  }
  return 0.0f;
}

float shadowOffset(const engine::ArtStyle& style, int width, int height) {
  if (!style.shadow) return 0.0f;
  // A few pixels at most: a big panel floats just above the room rather than far over it.
  return std::clamp(std::round(static_cast<float>(std::min(width, height)) * 0.04f), 1.0f, 8.0f);
}

}  // namespace

engine::Rect artBodyBox(const engine::ArtStyle& style, int width, int height) {
  const float drop = shadowOffset(style, width, height);
  return {0.0f, 0.0f, static_cast<float>(width), std::max(1.0f, static_cast<float>(height) - drop)};
}

Pixmap paintArtShape(const engine::ArtStyle& style, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  Pixmap out(width, height);
  const engine::Rect body = artBodyBox(style, width, height);
  const float drop = shadowOffset(style, width, height);
  const ShapeField field(style, body);
  const float shorter = std::min(body.width, body.height);
  const float borderWidth = style.borderWidth * shorter;
  // Patterns keep a fabric-like grain: an icon shows a few repeats, a wall many rather than a few huge ones.
  const float period = std::clamp(shorter * 0.2f, 6.0f, 40.0f);
  const engine::Color shadow{style.border.r * 0.5f, style.border.g * 0.45f, style.border.b * 0.4f,
                             0.35f * style.fill.a};
  const engine::Color shine{1.0f, 1.0f, 1.0f, style.fill.a};
  const float shineEnd = body.y + body.height * 0.45f;

  auto pixelAt = [&](float px, float py) {
    engine::Color c{0.0f, 0.0f, 0.0f, 0.0f};
    if (drop > 0.0f) {
      // The body's silhouette one drop lower, with a soft edge as wide as the drop.
      const float d = field.at(px, py - drop);
      c = shadow;
      c.a *= clamp01(0.5f - d / drop);
    }
    const float d = field.at(px, py);
    const float coverage = clamp01(0.5f - d);
    if (coverage > 0.0f) {
      engine::Color inside = mix(style.fill, style.accent, patternAt(style.pattern, px, py, period));
      if (style.shine && py < shineEnd)
        inside = mix(inside, shine, 0.22f * (1.0f - (py - body.y) / (shineEnd - body.y)));
      const engine::Color skin =
          borderWidth > 0.0f ? mix(style.border, inside, clamp01(-d - borderWidth + 0.5f)) : inside;
      // The body over the shadow, in straight alpha.
      const float a = skin.a * coverage;
      const float under = c.a * (1.0f - a);
      const float outA = a + under;
      if (outA > 0.0f) {
        c = {(skin.r * a + c.r * under) / outA, (skin.g * a + c.g * under) / outA, (skin.b * a + c.b * under) / outA,
             outA};
      }
    }
    return packColor(c);
  };

  // Away from the outline, a row of the body is one colour (unless the pattern runs across it
  // or the shadow shows through a see-through fill): big panels are painted a row at a time.
  const bool rowsAreEven =
      (style.pattern == engine::ArtPattern::None || style.pattern == engine::ArtPattern::Stripes) &&
      style.shape != engine::ArtShape::Circle &&
      (drop == 0.0f || (style.fill.a >= 1.0f && (style.pattern == engine::ArtPattern::None || style.accent.a >= 1.0f)));
  const float radius = style.shape == engine::ArtShape::Rect      ? 0.0f
                       : style.shape == engine::ArtShape::Rounded ? std::min(style.corner, 0.5f) * shorter
                                                                  : shorter * 0.5f;
  const float margin = std::max(radius, borderWidth) + 1.0f;
  const float cx = body.x + body.width * 0.5f;
  const float cy = body.y + body.height * 0.5f;
  const float evenHalfWidth = body.width * 0.5f - margin;
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * width;
    const float py = static_cast<float>(y) + 0.5f;
    int evenFrom = width;
    int evenTo = width;
    if (rowsAreEven && evenHalfWidth > 0.0f && std::abs(py - cy) <= body.height * 0.5f - margin) {
      evenFrom = std::max(0, static_cast<int>(std::ceil(cx - evenHalfWidth - 0.5f)));
      evenTo = std::min(width, static_cast<int>(std::floor(cx + evenHalfWidth - 0.5f)) + 1);
      std::fill(row + evenFrom, row + evenTo, pixelAt(cx, py));
    }
    for (int x = 0; x < width; ++x) {
      if (x == evenFrom) x = evenTo;
      if (x >= width) break;
      row[x] = pixelAt(static_cast<float>(x) + 0.5f, py);
    }
  }
  return out;
}

}  // namespace app
