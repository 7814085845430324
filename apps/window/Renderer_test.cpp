/*
 * Renders a small fixture scene into memory and checks the pixels, either by sampling a colour at
 * a point or by counting what differs between two renders. Counting separates pixels inside an
 * element's rectangle from those outside, which shows both that something was drawn and that it
 * did not spill. Objects are found by their path in the scene, so the paths, colours and positions
 * here must agree with the fixture's scene. A change to the scene shows only after the next
 * render.
 */
#include "apps/window/Renderer.h"

#include <gtest/gtest.h>

#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldGeometry.h"
#include "tests/support/WindowFixture.h"

namespace app {
namespace {

// Compares red, green and blue but not alpha. The default tolerance is about 15 steps of 255,
// enough for soft shading.
bool near(const engine::Color& a, const engine::Color& b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string describe(const engine::Color& c) {
  return "rgb(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
         std::to_string(std::lround(c.b * 255)) + ")";
}

const engine::Color kBackground = engine::Color::fromBytes(0xF6, 0xEB, 0xDC);
const engine::Color kPanel = engine::Color::fromBytes(0xFF, 0xF6, 0xE9);

// GoogleTest builds a new fixture for each test, so moved, hidden or recoloured objects do not
// carry over to the next one.
class RendererTest : public ::testing::Test {
 protected:
  // Pixels that change inside and outside a rectangle when `change` is made, drawn before and after.
  std::pair<int, int> changedPixels(const std::string& path, const std::function<void()>& change) {
    window.render();
    const std::vector<std::uint32_t> before = window.pixels();
    change();
    window.render();
    const std::vector<std::uint32_t> after = window.pixels();
    // Read after the change, so a change that moves or resizes the element is judged by its new
    // rectangle.
    const engine::Rect r = window.rectOf(path);
    int inside = 0;
    int outside = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i] == after[i]) continue;
      const float x = static_cast<float>(i % static_cast<std::size_t>(window.width())) + 0.5f;
      // Pixels run from the top row down while screen y runs up, and the half picks the pixel's
      // centre. At 1280 by 720, index 1281 is column 1 of row 1, so it becomes (1.5, 718.5). The
      // rectangle is then widened by 2 on each side, which lets soft edges count as inside.
      const float y = window.screen().y - static_cast<float>(i / static_cast<std::size_t>(window.width())) - 0.5f;
      (engine::Rect{r.x - 2, r.y - 2, r.width + 4, r.height + 4}.contains({x, y}) ? inside : outside)++;
    }
    return {inside, outside};
  }

  // Projects a point on the plane z 0; the scene must have a main camera, as the result is
  // dereferenced.
  engine::Vec2 worldPoint(float x, float y) {
    const engine::Vec3 s = engine::worldToScreen(*engine::mainCamera(window.world()), {x, y, 0.0f});
    return {s.x, s.y};
  }

  WindowFixture window;
};

TEST_F(RendererTest, ButtonsShowTheirArtOverThePanel) {
  window.render();
  const engine::Color ok = window.at(window.centreOf("Canvas/Panel/BtnOk"));
  EXPECT_TRUE(ok.g > ok.r + 0.1f && ok.g > ok.b + 0.1f) << "the active button is green: " << describe(ok);
  const engine::Color later = window.at(window.centreOf("Canvas/Panel/BtnOff"));
  EXPECT_FALSE(near(later, kPanel, 0.1f)) << describe(later);
  // Screen y runs up, so this samples 150 above the panel's centre.
  const engine::Color panel = window.at(window.centreOf("Canvas/Panel") + engine::Vec2{0.0f, 150.0f});
  EXPECT_TRUE(near(panel, kPanel)) << "between the labels the panel's fill shows: " << describe(panel);
}

TEST_F(RendererTest, LabelsDrawInsideTheirRectangles) {
  struct Case {
    const char* path;
    const char* other;
  };
  // Latin with markup, Korean (the title becomes other Hangul), an outlined bold label, and
  // emoji in a label.
  for (const Case& c : {Case{"Canvas/Panel/Markup", "nothing"}, Case{"Canvas/Panel/Title", "\uB2E4\uB978 \uB9D0"},
                        Case{"Canvas/Panel/Outlined", "x"}, Case{"Canvas/Panel/EmojiLabel", "🐱"}}) {
    // Both the old letters vanishing and the new ones appearing count as changes, so the
    // replacement has to differ visibly from the label's first text.
    engine::Text* text = window.object(c.path).getComponent<engine::Text>();
    const auto [inside, outside] = changedPixels(c.path, [&] { text->text = c.other; });
    EXPECT_GT(inside, 80) << c.path;
    EXPECT_EQ(outside, 0) << c.path;
  }
}

// A title too long for its one line wraps out of its box; marked best-fit it shrinks and
// stays inside, as the room's Korean button labels must.
TEST_F(RendererTest, BestFitLabelsShrinkIntoTheirRectangles) {
  engine::Text* text = window.object("Canvas/Panel/Title").getComponent<engine::Text>();
  const std::string longTitle =
      "Choose the language your witch speaks with her cats, her neighbours and the town elder every day";
  EXPECT_GT(changedPixels("Canvas/Panel/Title", [&] { text->text = longTitle; }).second, 0)
      << "the fault the option mends: the long title spills out of its box";
  // Set before the helper's first render, so both pictures are best-fit and the added "!" supplies
  // the difference. Set inside the change instead, the vanishing spill would be counted as
  // outside.
  text->bestFit = true;
  text->minSize = 8;
  const auto [inside, outside] = changedPixels("Canvas/Panel/Title", [&] { text->text = longTitle + "!"; });
  EXPECT_GT(inside, 80);
  EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, EmojiIconsShowInColour) {
  window.render();
  const engine::Rect r = window.rectOf("Canvas/Panel/FishIcon");
  // Counts pixels whose blue beats their red by a quarter of the range. Cream has more red than
  // blue, so the tile adds nothing.
  int blue = 0;
  for (float y = r.y; y < r.y + r.height; y += 1.0f) {
    for (float x = r.x; x < r.x + r.width; x += 1.0f) {
      const engine::Color c = window.at({x, y});
      blue += c.b > c.r + 0.25f;
    }
  }
  EXPECT_GT(blue, 300) << "the fish, on a cream tile";
}

TEST_F(RendererTest, SmallerZIsInFront) {
  // Red (z 1) and blue (z 0) overlap between x -4.4 and -3 in the world.
  const engine::Vec2 overlap = worldPoint(-3.7f, 0.5f);
  const engine::Color red = engine::Color::fromBytes(0xE0, 0x40, 0x40);
  const engine::Color blue = engine::Color::fromBytes(0x40, 0x60, 0xE0);
  struct Case {
    float blueZ;
    engine::Color front;
  };
  // Red stays at z 1 while blue moves: at 0 it is nearer, at 2 it is behind, and at 1 the two are
  // level and scene order decides.
  for (const Case& c : {Case{0.0f, blue}, Case{2.0f, red}, Case{1.0f, blue}}) {
    engine::GameObject& b = window.object("Blue");
    b.transform().localPosition.z = c.blueZ;
    window.render();
    // At equal depth the later object in the scene (blue) is in front.
    EXPECT_TRUE(near(window.at(overlap), c.front)) << "blue at z " << c.blueZ << ": " << describe(window.at(overlap));
  }
  // x -4.8 lies left of the overlap, which begins at -4.4, so blue's depth does not matter here.
  EXPECT_TRUE(near(window.at(worldPoint(-4.8f, 0.5f)), red)) << "the part of red nothing covers";
}

TEST_F(RendererTest, HigherSortingOrderCanvasesDrawOnTop) {
  const engine::Vec2 badge = window.centreOf("Overlay/Badge") + engine::Vec2{100.0f, 0.0f};
  const engine::Color brown = engine::Color::fromBytes(0x7D, 0x62, 0x51);
  const engine::Color green = engine::Color::fromBytes(0x00, 0xFF, 0x00);
  window.render();
  EXPECT_TRUE(near(window.at(badge), brown)) << describe(window.at(badge));
  // 20 has to be above the sorting order of Overlay for the two canvases to swap.
  window.object("Under").getComponent<engine::Canvas>()->sortingOrder = 20;
  window.render();
  EXPECT_TRUE(near(window.at(badge), green)) << describe(window.at(badge));
}

TEST_F(RendererTest, ImagesAreTintedByTheirColour) {
  engine::Image* image = window.object("Canvas/Panel/BtnOk").getComponent<engine::Image>();
  // A tint multiplies the art's channels: green falls to 0 whatever the picture holds, while red
  // stays as painted.
  image->color = {1.0f, 0.0f, 0.0f, 1.0f};
  window.render();
  const engine::Color c = window.at(window.centreOf("Canvas/Panel/BtnOk"));
  EXPECT_LT(c.g, 0.05f) << describe(c);
  EXPECT_GT(c.r, 0.3f) << describe(c);
  // With alpha 0 drawImage returns before asking for a texture.
  image->color = {1.0f, 1.0f, 1.0f, 0.0f};
  window.render();
  EXPECT_TRUE(near(window.at(window.centreOf("Canvas/Panel/BtnOk") + engine::Vec2{-80.0f, 0.0f}), kPanel))
      << "a see-through image shows what is under it";
}

TEST_F(RendererTest, ScrollRowsOutsideTheViewportAreCut) {
  const std::string content = "Canvas/List/Viewport/Content/";
  engine::GameObject& first = window.object(content + "Row0");
  engine::GameObject& last = window.object(content + "Row4");
  const auto [shown, shownOutside] = changedPixels(content + "Row0", [&] { first.setActive(false); });
  EXPECT_GT(shown, 5000);
  EXPECT_EQ(shownOutside, 0);
  // Hiding a row that is cut away entirely must change no pixel at all, so both counts are added
  // up.
  const auto [cut, cutOutside] = changedPixels(content + "Row4", [&] { last.setActive(false); });
  EXPECT_EQ(cut + cutOutside, 0) << "the last row lies below the list's viewport";
  // Scrolled into view, it shows.
  window.object(content.substr(0, content.size() - 1)).rect()->anchoredPosition.y = 300.0f;
  // The row is still hidden and the content already moved when the helper renders first, so only
  // the row's appearance is counted and not the scrolling.
  const auto [scrolled, scrolledOutside] = changedPixels(content + "Row4", [&] { last.setActive(true); });
  EXPECT_GT(scrolled, 5000);
  EXPECT_EQ(scrolledOutside, 0);
}

TEST_F(RendererTest, HiddenObjectsAreNotDrawn) {
  // Hidden first, so that the helper's earlier picture lacks the panel and its later one has it.
  window.object("Canvas/Panel").setActive(false);
  const auto [inside, outside] = changedPixels("Canvas/Panel", [&] { window.object("Canvas/Panel").setActive(true); });
  EXPECT_GT(inside, 100000);
  EXPECT_EQ(outside, 0) << "its shadow stays inside the rectangle's margin";
}

TEST_F(RendererTest, TheCanvasScalesWithTheScreen) {
  const engine::Rect small = window.rectOf("Canvas/Panel/BtnOk");
  window.resize({2560.0f, 1440.0f});
  window.render();
  const engine::Rect large = window.rectOf("Canvas/Panel/BtnOk");
  // Holds only while the fixture starts at a size that gives half the canvas scale of 2560 by
  // 1440.
  EXPECT_FLOAT_EQ(large.width, small.width * 2.0f);
  const engine::Color ok = window.at(window.centreOf("Canvas/Panel/BtnOk"));
  EXPECT_TRUE(ok.g > ok.r + 0.1f) << describe(ok);
}

TEST_F(RendererTest, AHeldButtonLooksPressed) {
  const engine::Vec2 centre = window.centreOf("Canvas/Panel/BtnOk");
  window.render();
  const engine::Color up = window.at(centre);
  window.world().input().pointerDown(centre);
  window.render();
  const engine::Color down = window.at(centre);
  // Holding multiplies the colour by 0.85, so a green of 0.6 drops by 0.09 to 0.51. The margin of
  // 0.05 needs a green above one third to begin with.
  EXPECT_LT(down.g, up.g - 0.05f) << describe(up) << " then " << describe(down);
  // The inactive button does not react.
  window.world().input().pointerUp(centre);
  const engine::Vec2 off = window.centreOf("Canvas/Panel/BtnOff");
  window.render();
  const engine::Color offUp = window.at(off);
  window.world().input().pointerDown(off);
  window.render();
  // The tolerance is much tighter than the default, under 3 steps of 255, because the pressed
  // shade is itself a small change that 0.06 could hide.
  EXPECT_TRUE(near(window.at(off), offUp, 0.01f));
}

}  // namespace
}  // namespace app
