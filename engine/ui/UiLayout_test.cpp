// Where UI elements land on screens of other sizes: the canvas scale, the anchoring rule, and
// their composition down a hierarchy with scaled and mirrored elements.

#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using testsupport::ByLabel;

::testing::AssertionResult rectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  const bool near = std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
                    std::abs(actual.width - expected.width) <= tolerance &&
                    std::abs(actual.height - expected.height) <= tolerance;
  std::ostringstream s;
  s << "rect {" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height << "}, expected {"
    << expected.x << ", " << expected.y << ", " << expected.width << ", " << expected.height << "}";
  return near ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << s.str();
}

struct ScaleCase {
  Vec2 screen;
  float match;
  float factor;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " match " << c.match; }

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, FactorBlendsWidthAndHeightRatiosLogarithmically) {
  Canvas canvas;
  canvas.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(canvasScaleFactor(canvas, GetParam().screen), GetParam().factor, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{{1280, 720}, 0.0f, 1.0f}, ScaleCase{{1280, 720}, 1.0f, 1.0f},
                                           // 3:2 phones scale by height: 960 / 720.
                                           ScaleCase{{1440, 960}, 1.0f, 4.0f / 3.0f},
                                           // 4:3 tablets scale by width: 1024 / 1280.
                                           ScaleCase{{1024, 768}, 0.0f, 0.8f},
                                           // Halfway is the geometric mean of 0.8 and 1.0667, not their average.
                                           ScaleCase{{1024, 768}, 0.5f, 0.9237604f},
                                           ScaleCase{{2560, 1440}, 0.0f, 2.0f}, ScaleCase{{2560, 1440}, 1.0f, 2.0f}));

// A canvas fitted when the scene opened on one screen and drawn on another (a window resized,
// a phone turned): the aspect rule picks the match for the screen it is drawn on, whatever
// match was left from before.
TEST(CanvasAspectRule, MatchFollowsTheScreenItIsDrawnOn) {
  Canvas canvas;
  canvas.heightMatchFromAspect = 1.5f;
  canvas.matchWidthOrHeight = 1.0f;  // fitted on a wide phone
  // 4:3 by width: 1024 / 1280, so the reference width still spans the screen.
  EXPECT_NEAR(canvasScaleFactor(canvas, {1024, 768}), 0.8f, 1e-4f);
  canvas.matchWidthOrHeight = 0.0f;  // fitted on a tablet
  // A wide phone by height: 1080 / 720.
  EXPECT_NEAR(canvasScaleFactor(canvas, {2400, 1080}), 1.5f, 1e-4f);
  // Exactly 3:2 already counts as wide.
  EXPECT_NEAR(canvasScaleFactor(canvas, {1440, 960}), 4.0f / 3.0f, 1e-4f);
}

struct AnchorCase {
  const char* label;
  RectTransform rect;
  Rect parent;
  Rect expected;
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.label; }

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, RectFollowsAnchorsPivotPositionAndSize) {
  EXPECT_TRUE(rectNear(layoutRect(GetParam().rect, GetParam().parent), GetParam().expected)) << GetParam().label;
}

RectTransform rt(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
  return {anchorMin, anchorMax, pivot, position, size};
}

constexpr Rect kScreen{0, 0, 1280, 720};

INSTANTIATE_TEST_SUITE_P(
    Rects, AnchorTest,
    ::testing::Values(
        AnchorCase{
            "centred", rt({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}), kScreen, {540, 310, 200, 100}},
        AnchorCase{"bottom left corner", rt({0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}), kScreen, {10, 20, 100, 50}},
        AnchorCase{
            "top right corner", rt({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}), kScreen, {1170, 660, 100, 50}},
        AnchorCase{"inside a parent away from the origin",
                   rt({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 0}, {100, 100}),
                   {100, 50, 400, 200},
                   {260, 100, 100, 100}},
        AnchorCase{"stretched over the parent", rt({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}), kScreen, kScreen},
        AnchorCase{
            "stretched with margins", rt({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -40}), kScreen, {20, 20, 1240, 680}},
        AnchorCase{"bar stretched along the bottom",
                   rt({0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-20, 80}),
                   kScreen,
                   {10, 10, 1260, 80}},
        // The anchors span 640 x 360 from (320, 180); the pivot sits at the span's top left.
        AnchorCase{"stretched, pivot at a corner",
                   rt({.25f, .25f}, {.75f, .75f}, {0, 1}, {5, -5}, {10, 10}),
                   kScreen,
                   {325, 165, 650, 370}}),
    ByLabel{});

// A window with margins on a 2560 x 1440 screen (canvas scale 2) and a close button in its top
// right corner, under a grouping object that has no rectangle of its own.
class WindowLayoutTest : public ::testing::Test {
 protected:
  WindowLayoutTest() {
    world.input().setScreenSize(kScreenSize);
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    // The canvas's own rect and scale are the scaler's business, not the designer's.
    canvas.ensureRect().sizeDelta = {5, 5};
    canvas.transform().localScale = {3, 3, 1};
    window = &world.createObject("Window", &canvas);
    window->ensureRect() = {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-80, -80}};
    GameObject& group = world.createObject("Group", window);
    close = &world.createObject("Close", &group);
    close->ensureRect() = {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 60}};
  }
  static constexpr Vec2 kScreenSize{2560, 1440};
  World world;
  GameObject* window = nullptr;
  GameObject* close = nullptr;
};

TEST_F(WindowLayoutTest, CanvasUnitsBecomePixelsAtTheCanvasScale) {
  EXPECT_TRUE(rectNear(screenRect(*window, kScreenSize), {80, 80, 2400, 1280}));
  EXPECT_TRUE(rectNear(screenRect(*close, kScreenSize), {2340, 1220, 120, 120}));
}

TEST_F(WindowLayoutTest, ScalingAWindowShrinksItAndItsContentsAroundItsPivot) {
  window->transform().localScale = {0.5f, 0.5f, 1};
  EXPECT_TRUE(rectNear(screenRect(*window, kScreenSize), {680, 400, 1200, 640}));
  // The close button keeps its corner of the half-size window.
  EXPECT_TRUE(rectNear(screenRect(*close, kScreenSize), {1810, 970, 60, 60}));
  window->transform().localScale = {0, 0, 1};
  EXPECT_EQ(screenRect(*close, kScreenSize).width, 0.0f);
}

TEST_F(WindowLayoutTest, MirroringAnElementFlipsItAroundItsPivotWithAPositiveSize) {
  close->transform().localScale = {-1, 1, 1};
  // Its pivot is its right edge, so it flips out to the right of where it stood.
  EXPECT_TRUE(rectNear(screenRect(*close, kScreenSize), {2460, 1220, 120, 120}));
}

// Lists, bags and tab bars: a layout group places its shown children one after another.
class LayoutGroupTest : public ::testing::Test {
 protected:
  LayoutGroupTest() {
    GameObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    list = &world.createObject("List", &canvas);
    RectTransform& r = list->ensureRect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    r.sizeDelta = {400, 100};
    group = &list->addComponent<LayoutGroup>();
    group->spacing = {10, 10};
    group->paddingLeft = group->paddingTop = 5;
    for (int i = 0; i < 5; ++i) {
      GameObject& row = world.createObject("Row", list);
      row.ensureRect().sizeDelta = {100, 40 + 10.0f * i};
      rows.push_back(&row);
    }
  }
  Rect at(int i) { return screenRect(*rows[static_cast<std::size_t>(i)], {1280, 720}); }

  World world;
  GameObject* list = nullptr;
  LayoutGroup* group = nullptr;
  std::vector<GameObject*> rows;
};

TEST_F(LayoutGroupTest, VerticalRowsStackFromTheTopAndHiddenRowsTakeNoRoom) {
  EXPECT_TRUE(rectNear(at(0), {5, 720 - 5 - 40, 100, 40}));
  EXPECT_TRUE(rectNear(at(1), {5, 720 - 5 - 50 - 50, 100, 50}));
  rows[0]->setActive(false);
  EXPECT_TRUE(rectNear(at(1), {5, 720 - 5 - 50, 100, 50}));
}

TEST_F(LayoutGroupTest, HorizontalRowsRunLeftToRight) {
  group->direction = LayoutGroup::Direction::Horizontal;
  EXPECT_TRUE(rectNear(at(2), {5 + 220, 720 - 5 - 60, 100, 60}));
}

TEST_F(LayoutGroupTest, GridCellsWrapAtTheWidthOrTheColumnCount) {
  group->direction = LayoutGroup::Direction::Grid;
  group->cellSize = {120, 30};
  // (400 - 5 + 10) / 130 fits 3 cells a row.
  EXPECT_TRUE(rectNear(at(3), {5, 720 - 5 - 40 - 30, 120, 30}));
  group->columns = 2;
  EXPECT_TRUE(rectNear(at(3), {5 + 130, 720 - 5 - 40 - 30, 120, 30}));
}

TEST_F(LayoutGroupTest, FittedContentGrowsDownToHoldEveryRow) {
  group->fitContent = true;
  group->paddingBottom = 5;
  // 5 + (40 + 50 + 60 + 70 + 80) + 4 * 10 + 5
  EXPECT_TRUE(rectNear(screenRect(*list, {1280, 720}), {0, 720 - 350, 400, 350}));
}

}  // namespace
}  // namespace engine
