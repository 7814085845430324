/*
 * Renders labels with real fonts through renderLabel and checks the resulting pixels: sizes,
 * alignment, colours, glyphs and outlines. The suite shares one Fonts object, and label() turns a
 * few parameters into a request whose picture count() and inkColumns() then examine. Heights are
 * compared with the font's own line skip rather than fixed numbers.
 */
#include "apps/window/TextRenderer.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace app {
namespace {

// Labels laid out with the real fonts, looked at pixel by pixel.
class LabelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TTF_Init();
    fonts_ = new Fonts(nullptr);
  }
  // Fonts hands out TTF_Font pointers, so it has to go before TTF_Quit shuts the library down,
  // just as it is made after TTF_Init.
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
    TTF_Quit();
  }
  // Without these fonts the layout measures nothing useful, so the test is skipped instead of
  // failing for a reason unrelated to the code.
  void SetUp() override {
    if (!fonts_->has(Fonts::Face::Regular) || !fonts_->has(Fonts::Face::Emoji)) {
      GTEST_SKIP() << "NanumSquareRound or Noto Color Emoji is not installed (fonts-nanum, fonts-noto-color-emoji)";
    }
  }

  static Pixmap label(const std::string& text, int wrap = 0, HorizontalAlign align = HorizontalAlign::Left,
                      int outline = 0) {
    LabelRequest r;
    r.text = text;
    // The scale stays at its default of 1, so 28 is the size in pixels. The dark grey has no hue
    // and the outline is magenta, which lets the tests tell text, emoji and outline apart by
    // colour.
    r.base = {engine::Color::fromBytes(40, 40, 40), 28, false};
    r.wrapWidth = wrap;
    r.align = align;
    r.outline = outline;
    r.outlineColor = engine::Color::fromBytes(255, 0, 255);
    return renderLabel(*fonts_, r);
  }
  static int lineSkip() { return TTF_FontLineSkip(fonts_->text(28, false)); }

  static int count(const Pixmap& p, const std::function<bool(const engine::Color&)>& test) {
    int n = 0;
    // Counts only pixels with alpha above 160 of 255, leaving out the faint antialiased edges.
    for (std::uint32_t px : p.pixels) n += (px >> 24) > 160 && test(unpackColor(px));
    return n;
  }
  // The leftmost and rightmost columns with ink in rows [y0, y1).
  static std::pair<int, int> inkColumns(const Pixmap& p, int y0, int y1) {
    // Rows without ink return {width, -1}, a left edge beyond the right one. y1 must not exceed
    // the picture's height.
    int lo = p.width;
    int hi = -1;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if ((p.at(x, y) >> 24) > 100) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
      }
    }
    return {lo, hi};
  }

  static Fonts* fonts_;
};

Fonts* LabelTest::fonts_ = nullptr;

TEST_F(LabelTest, WordsWrapToTheWidthAndLineFeedsAlwaysBreak) {
  const std::string text = "A long label that wraps onto more than one line";
  const Pixmap oneLine = label(text);
  const Pixmap wrapped = label(text, 200);
  ASSERT_GT(oneLine.width, 200);
  EXPECT_EQ(oneLine.height, lineSkip());
  EXPECT_LE(wrapped.width, 200);
  EXPECT_GE(wrapped.height, 3 * lineSkip());
  // Three line feeds make four lines; the empty third one takes its height from the base style.
  EXPECT_EQ(label("one\ntwo\n\nfour").height, 4 * lineSkip()) << "an empty line keeps its height";
  // A word wider than the label breaks between letters rather than sticking out.
  EXPECT_LE(label("Supercalifragilistic", 60).width, 60);
}

TEST_F(LabelTest, LinesAlignInsideTheBlock) {
  struct Case {
    HorizontalAlign align;
    int expectedLeft;  // where the short first line starts, in 1/2 of the free room
  };
  for (const Case& c :
       {Case{HorizontalAlign::Left, 0}, Case{HorizontalAlign::Center, 1}, Case{HorizontalAlign::Right, 2}}) {
    const Pixmap p = label("ab\na much longer line", 0, c.align);
    const auto [shortLeft, shortRight] = inkColumns(p, 0, lineSkip());
    // The longer second line sets the picture's width, so room is what the short line leaves free.
    // With 100 free columns its ink should start near 0, 50 or 100; the 4 pixels allow for blank
    // space at the sides of the glyphs.
    const int room = p.width - (shortRight - shortLeft + 1);
    EXPECT_NEAR(shortLeft, room * c.expectedLeft / 2, 4) << static_cast<int>(c.align);
  }
}

TEST_F(LabelTest, MarkupColoursAndSizesShow) {
  const Pixmap p = label("<color=#E02020>red</color> <color=#2040E0>blue</color>");
  auto red = [](const engine::Color& c) { return c.r > 0.7f && c.b < 0.3f; };
  auto blue = [](const engine::Color& c) { return c.b > 0.7f && c.r < 0.3f; };
  EXPECT_GT(count(p, red), 20);
  EXPECT_GT(count(p, blue), 20);
  const Pixmap big = label("<size=56>Big</size>");
  // Size 56 is twice the base 28; 1.6 rather than 2 leaves slack for rounded font metrics.
  EXPECT_GT(big.height, 1.6 * lineSkip()) << "the larger size makes a taller line";
  EXPECT_GT(label("<b>Cozy room</b>").width, label("Cozy room").width) << "bold is the bold face";
}

TEST_F(LabelTest, KoreanDrawsRealGlyphs) {
  // A missing glyph draws as the same box whatever the letter, so different words drawing
  // differently means the letters are there.
  const Pixmap a = label("\uD55C\uAE00");  // two Hangul words
  const Pixmap b = label("\uB9C8\uB140");
  // These are private use code points, which Unicode assigns no character, so they stand in for
  // letters the font lacks.
  const Pixmap missing = label("\uE000\uE001");
  ASSERT_GT(a.width, 0);
  EXPECT_NE(a.pixels, b.pixels);
  EXPECT_NE(a.pixels, missing.pixels);
  EXPECT_EQ(a.height, lineSkip());
}

TEST_F(LabelTest, EmojiDrawInColourAtTheTextSize) {
  const Pixmap p = label("fish 🐟");
  auto saturated = [](const engine::Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.35f; };
  EXPECT_GT(count(p, saturated), 40) << "the grey text alone has no colour";
  // A line is as tall as its tallest ascent plus deepest descent, so the scaled emoji may add a
  // few pixels to the text's height.
  EXPECT_LE(p.height, lineSkip() + 6) << "the emoji is scaled to the label, not its font's 109 pixels";
}

TEST_F(LabelTest, OutlineSurroundsTheLetters) {
  const Pixmap plain = label("Tap the cat");
  const Pixmap outlined = label("Tap the cat", 0, HorizontalAlign::Left, 2);
  // The outline pads every side by 2, so both dimensions grow by 2 + 2 = 4.
  EXPECT_EQ(outlined.width, plain.width + 4);
  EXPECT_EQ(outlined.height, plain.height + 4);
  auto magenta = [](const engine::Color& c) { return c.r > 0.8f && c.b > 0.8f && c.g < 0.3f; };
  EXPECT_GT(count(outlined, magenta), 100);
  EXPECT_EQ(count(plain, magenta), 0);
}

TEST_F(LabelTest, NothingToDrawGivesAnEmptyPicture) {
  EXPECT_EQ(label("").width, 0);
  // Trailing spaces are dropped from each line, which leaves both lines without pieces and the
  // picture 0 x 0, although empty lines do have a height.
  EXPECT_EQ(label("   \n").width, 0);
}

}  // namespace
}  // namespace app
