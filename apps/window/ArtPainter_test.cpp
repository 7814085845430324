/*
 * Checks the shape painter by reading single pixels, counting colours and comparing whole
 * pictures, and checks blendOver on one-pixel images. The painter tests start from the shared
 * style helper and change the fields that matter to them, so its border width and corner are part
 * of what they expect. Fill, border and accent differ, which lets a packed colour tell which part
 * of the shape was painted.
 */
#include "apps/window/ArtPainter.h"

#include <gtest/gtest.h>

#include "tests/support/CaseNames.h"

namespace app {
namespace {

const engine::Color kFill = engine::Color::fromBytes(200, 220, 120);
const engine::Color kBorder = engine::Color::fromBytes(90, 60, 40);
const engine::Color kAccent = engine::Color::fromBytes(20, 40, 200);

engine::ArtStyle style(engine::ArtShape shape) {
  engine::ArtStyle s;
  s.shape = shape;
  s.fill = kFill;
  s.border = kBorder;
  s.accent = kAccent;
  s.borderWidth = 0.1f;
  s.corner = 0.25f;
  return s;
}

// The top byte of a packed pixel is its alpha.
std::uint32_t alphaAt(const Pixmap& p, int x, int y) { return p.at(x, y) >> 24; }

struct ShapeCase {
  const char* label;
  engine::ArtShape shape;
  int width;
  int height;
  bool cornerClear;  // the very corner pixel is transparent
};

class ArtShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArtShapeTest, FillsTheMiddleBordersTheEdgeAndRoundsTheCorners) {
  const ShapeCase& c = GetParam();
  const Pixmap p = paintArtShape(style(c.shape), c.width, c.height);
  ASSERT_EQ(p.width, c.width);
  ASSERT_EQ(p.height, c.height);
  EXPECT_EQ(p.at(c.width / 2, c.height / 2), packColor(kFill));
  // Half a border in from the left edge, on the middle row: border colour.
  const int borderX = static_cast<int>(0.05f * static_cast<float>(std::min(c.width, c.height)));
  // At 60 x 40 the border is 0.1 * 40 = 4 pixels wide and borderX is 2. That pixel's centre lies
  // 2.5 inside the edge, clear of the softened change to the fill around 4.
  EXPECT_EQ(p.at(borderX, c.height / 2), packColor(kBorder));
  // Compared as booleans, so a rect with an empty corner fails just as a pill with a painted one
  // does.
  EXPECT_EQ(alphaAt(p, 0, 0) == 0, c.cornerClear);
  EXPECT_EQ(alphaAt(p, c.width - 1, c.height - 1) == 0, c.cornerClear);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArtShapeTest,
                         ::testing::Values(ShapeCase{"rect", engine::ArtShape::Rect, 60, 40, false},
                                           ShapeCase{"rounded", engine::ArtShape::Rounded, 60, 40, true},
                                           ShapeCase{"pill", engine::ArtShape::Pill, 120, 40, true},
                                           ShapeCase{"circle", engine::ArtShape::Circle, 50, 50, true}),
                         testsupport::ByLabel{});

TEST(ArtPainterTest, EdgesAreSmoothedNotStepped) {
  const Pixmap p = paintArtShape(style(engine::ArtShape::Circle), 64, 64);
  int partial = 0;
  for (std::uint32_t px : p.pixels) {
    const std::uint32_t a = px >> 24;
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_GT(partial, 40) << "a circle's rim has pixels between clear and solid";
}

TEST(ArtPainterTest, ShadowFallsBelowTheBodyOnly) {
  engine::ArtStyle s = style(engine::ArtShape::Rounded);
  s.shadow = true;
  const Pixmap p = paintArtShape(s, 100, 100);
  const engine::Rect body = artBodyBox(s, 100, 100);
  ASSERT_LT(body.height, 100.0f);
  // The drop is 100 * 0.04 = 4 pixels, so the body ends at 96 and the last row shows shadow alone.
  EXPECT_GT(alphaAt(p, 50, 99), 0u) << "under the body's bottom edge";
  EXPECT_LT(alphaAt(p, 50, 99), 255u) << "a shadow is see-through";
  EXPECT_EQ(alphaAt(p, 50, 0), 255u) << "the top edge is the body's border, no shadow above";
}

TEST(ArtPainterTest, PatternsShowTheAccentInsideTheFill) {
  for (engine::ArtPattern pattern : {engine::ArtPattern::Stripes, engine::ArtPattern::Columns,
                                     engine::ArtPattern::Checks, engine::ArtPattern::Dots}) {
    engine::ArtStyle s = style(engine::ArtShape::Rect);
    s.pattern = pattern;
    // A border would hide part of the pattern. Only exact matches are counted below, so blended
    // pixels at softened edges fall in neither count.
    s.borderWidth = 0.0f;
    const Pixmap p = paintArtShape(s, 120, 120);
    int accent = 0;
    int fill = 0;
    for (std::uint32_t px : p.pixels) {
      accent += px == packColor(kAccent);
      fill += px == packColor(kFill);
    }
    EXPECT_GT(accent, 300) << static_cast<int>(pattern);
    EXPECT_GT(fill, 300) << static_cast<int>(pattern);
  }
}

TEST(ArtPainterTest, BigPanelsPaintedRowByRowMatchPaintingEveryPixel) {
  // A pattern running across the rows is painted pixel by pixel; with the accent the same as the
  // fill it must give exactly the picture the row-at-a-time painting gives.
  for (engine::ArtShape shape : {engine::ArtShape::Rect, engine::ArtShape::Rounded, engine::ArtShape::Pill}) {
    engine::ArtStyle even = style(shape);
    even.shadow = true;
    even.shine = true;
    engine::ArtStyle perPixel = even;
    perPixel.pattern = engine::ArtPattern::Checks;
    perPixel.accent = perPixel.fill;
    // At 203 x 97 the drop is 4 and the body 93 high. The rounded shape fills columns 24 to 178 at
    // once on rows 24 to 68. The pill's margin of 47.5 exceeds its half height of 46.5, so it has
    // no such rows and both its pictures are painted pixel by pixel.
    EXPECT_EQ(paintArtShape(even, 203, 97).pixels, paintArtShape(perPixel, 203, 97).pixels) << static_cast<int>(shape);
  }
}

TEST(ArtPainterTest, ATransparentFillLeavesOnlyWhatIsDrawnOnIt) {
  engine::ArtStyle s = style(engine::ArtShape::Rounded);
  s.fill = {0, 0, 0, 0};
  // The border has its own alpha, so a clear fill alone would still leave a visible ring.
  s.borderWidth = 0.0f;
  const Pixmap p = paintArtShape(s, 30, 30);
  for (std::uint32_t px : p.pixels) ASSERT_EQ(px >> 24, 0u);
}

TEST(PixelsTest, BlendOverKeepsALightColourAtItsSoftEdge) {
  Pixmap dst(1, 1);
  Pixmap src(1, 1);
  src.pixels[0] = 0x80FFFFFF;  // half-covered white over nothing
  blendOver(dst.view(), src.view(), 0, 0);
  EXPECT_EQ(dst.pixels[0], 0x80FFFFFFu) << "no dark fringe on a light label";
  dst.pixels[0] = 0xFF000000;
  blendOver(dst.view(), src.view(), 0, 0);
  // An alpha of 0x80 is 128 of 255, so white over opaque black gives 128, again 0x80, in each
  // colour channel.
  EXPECT_EQ(dst.pixels[0], 0xFF808080u);
  blendOver(dst.view(), src.view(), 5, 5);  // outside: nothing happens, nothing breaks
  EXPECT_EQ(dst.pixels[0], 0xFF808080u);
}

}  // namespace
}  // namespace app
