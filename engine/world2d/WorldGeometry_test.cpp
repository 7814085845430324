// The world as the player sees it: sprite and touch-area bounds under scale, the camera's
// conversions at two zooms on a wide and a 4:3 screen, and which camera is the main one.

#include "engine/world2d/WorldGeometry.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/MemoryResources.h"
#include "engine/world2d/SpriteSizes.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using testsupport::ByLabel;

::testing::AssertionResult rectNear(const Rect& actual, const Rect& expected) {
  const float t = 1e-4f;
  if (std::abs(actual.x - expected.x) <= t && std::abs(actual.y - expected.y) <= t &&
      std::abs(actual.width - expected.width) <= t && std::abs(actual.height - expected.height) <= t) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream s;
  s << "rect {" << actual.x << ", " << actual.y << ", " << actual.width << ", " << actual.height << "}, expected {"
    << expected.x << ", " << expected.y << ", " << expected.width << ", " << expected.height << "}";
  return ::testing::AssertionFailure() << s.str();
}

::testing::AssertionResult pointNear(Vec3 actual, Vec3 expected, float tolerance) {
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance &&
      std::abs(actual.z - expected.z) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream s;
  s << "point (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x << ", "
    << expected.y << ", " << expected.z << ")";
  return ::testing::AssertionFailure() << s.str();
}

// A sprite on a child object, so that the parent's scale and position compose with its own.
struct SpriteCase {
  const char* label;
  Vec2 pixels;
  Vec3 parentScale;
  Vec3 localScale;
  Vec3 localPosition;
  Rect bounds;
};
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.label; }

class SpriteBoundsTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteBoundsTest, BoundsAreTheImageAtOneHundredPixelsAUnitUnderTheObjectsScale) {
  const SpriteCase& c = GetParam();
  World world;
  GameObject& parent = world.createObject("Parent");
  parent.transform().localScale = c.parentScale;
  GameObject& o = world.createObject("Sprite", &parent);
  o.transform().localScale = c.localScale;
  o.transform().localPosition = c.localPosition;
  SpriteRenderer& sprite = o.addComponent<SpriteRenderer>();
  sprite.pixelSize = c.pixels;
  EXPECT_TRUE(rectNear(spriteBounds(sprite), c.bounds)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteBoundsTest,
    ::testing::Values(SpriteCase{"unscaled", {200, 100}, {1, 1, 1}, {1, 1, 1}, {1, 2, 0}, {0, 1.5f, 2, 1}},
                      SpriteCase{"size not known yet", {0, 0}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {-.5f, -.5f, 1, 1}},
                      SpriteCase{"scaled unevenly", {200, 100}, {1, 1, 1}, {2, 3, 1}, {0, 0, 0}, {-2, -1.5f, 4, 3}},
                      SpriteCase{"mirrored", {200, 100}, {1, 1, 1}, {-1, 1, 1}, {0, 0, 0}, {-1, -.5f, 2, 1}},
                      // Lossy scale (1, -1); the local position is in the parent's half-size units.
                      SpriteCase{
                          "under a scaled parent", {200, 100}, {.5f, .5f, 1}, {2, -2, 1}, {2, 0, 0}, {0, -.5f, 2, 1}}),
    ByLabel{});

struct TouchCase {
  const char* label;
  Vec2 size;
  Vec2 offset;
  Vec3 scale;
  bool hasSprite;  // 200 x 100 pixels
  Rect bounds;
};
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.label; }

class TouchBoundsTest : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchBoundsTest, AreaIsItsSizeOrItsSpriteMovedByItsOffset) {
  const TouchCase& c = GetParam();
  World world;
  GameObject& o = world.createObject("Pot");
  o.transform().localPosition = {10, 0, 0};
  o.transform().localScale = c.scale;
  if (c.hasSprite) o.addComponent<SpriteRenderer>().pixelSize = {200, 100};
  TouchArea& area = o.addComponent<TouchArea>();
  area.size = c.size;
  area.offset = c.offset;
  EXPECT_TRUE(rectNear(touchBounds(area), c.bounds)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Areas, TouchBoundsTest,
    ::testing::Values(TouchCase{"own size, scaled", {1, 2}, {0, 0}, {2, 2, 1}, true, {9, -2, 2, 4}},
                      TouchCase{"offset in the object's units", {1, 1}, {.5f, 1}, {2, 2, 1}, false, {10, 1, 2, 2}},
                      TouchCase{
                          "mirrored object mirrors the offset", {1, 1}, {.5f, 0}, {-2, 2, 1}, false, {8, -1, 2, 2}},
                      TouchCase{"no size: the sprite's bounds", {0, 0}, {0, .5f}, {1, 1, 1}, true, {9, 0, 2, 1}},
                      TouchCase{"neither size nor sprite", {0, 0}, {0, 0}, {1, 1, 1}, false, {0, 0, 0, 0}}),
    ByLabel{});

TEST(SpriteBoundsTest, ADrawSizeOfItsOwnReplacesTheImagesAndStillFollowsTheScale) {
  World world;
  GameObject& o = world.createObject("Frame");
  o.transform().localScale = {-2, 1, 1};
  SpriteRenderer& frame = o.addComponent<SpriteRenderer>();
  frame.pixelSize = {64, 64};
  frame.drawSize = {230, 130};
  EXPECT_TRUE(rectNear(spriteBounds(frame), {-2.3f, -.65f, 4.6f, 1.3f}));
}

// What the player sees in front of what: the painting order and the touch test must agree, or a
// piece drawn on top could be hard to pick up from under the one drawn behind it.
class DepthTest : public ::testing::Test {
 protected:
  DepthTest() { camera.addComponent<Camera>().orthographicSize = 5; }
  SpriteRenderer& place(const char* name, Vec3 at, Vec3 scale = {1, 1, 1}) {
    GameObject& o = world.createObject(name);
    o.transform().localPosition = at;
    o.transform().localScale = scale;
    SpriteRenderer& s = o.addComponent<SpriteRenderer>();
    s.pixelSize = {200, 100};
    o.addComponent<TouchArea>();
    return s;
  }
  std::string painted() {
    std::vector<DepthSortedSprite> order;
    spritesInDrawOrder(world, order);
    std::string names;
    for (const DepthSortedSprite& d : order) names += (names.empty() ? "" : " ") + d.sprite->gameObject().name();
    return names;
  }
  std::string touchedAt(Vec3 worldPoint) {
    const Vec3 s = worldToScreen(*mainCamera(world), worldPoint);
    TouchArea* area = touchAreaAt(world, {s.x, s.y});
    return area ? area->gameObject().name() : "nothing";
  }
  World world;
  GameObject& camera = world.createObject("Camera");
};

TEST_F(DepthTest, FarthestIsPaintedFirstAndOfTwoLevelOnesTheLaterInTheHierarchyLast) {
  place("Rug", {0, 0, 60});
  place("Chair", {0, 0, 44});
  place("Placed", {0, 0, -10.1f});
  place("Table", {0, 0, 44});
  place("Hidden", {0, 0, 10}).gameObject().setActive(false);
  EXPECT_EQ(painted(), "Rug Chair Table Placed");
  EXPECT_EQ(touchedAt({0, 0, 0}), "Placed");
  world.findObject("Placed")->setActive(false);
  // Level: the one painted last, on top, is the one a finger takes.
  EXPECT_EQ(touchedAt({0, 0, 0}), "Table");
}

// A cat asleep in front of a chair must not keep the chair from being picked up while only the
// furniture may move: its area, switched off, passes the touch to the chair behind.
TEST_F(DepthTest, ASwitchedOffAreaPassesTheTouchToTheOneBehind) {
  place("Chair", {0, 0, 44});
  place("Cat", {0, 0, 43.5f});
  EXPECT_EQ(touchedAt({0, 0, 0}), "Cat");
  world.findObject("Cat")->getComponent<TouchArea>()->enabled = false;
  EXPECT_EQ(touchedAt({0, 0, 0}), "Chair");
  EXPECT_EQ(painted(), "Chair Cat") << "still drawn";
}

TEST_F(DepthTest, AMirroredScaledSpriteIsTouchedOverItsWholeDrawnArea) {
  // 200 x 100 pixels mirrored at twice the size: 4 x 2 units around (1, 1).
  place("Sofa", {1, 1, 40}, {-2, 2, 1});
  place("Wall", {0, 0, 100}, {20, 20, 1});
  EXPECT_EQ(touchedAt({-0.9f, 1, 0}), "Sofa");
  EXPECT_EQ(touchedAt({2.9f, 1.9f, 0}), "Sofa");
  EXPECT_EQ(touchedAt({3.1f, 1, 0}), "Wall");
  EXPECT_EQ(touchedAt({1, -0.1f, 0}), "Wall");
}

TEST(SpriteSizesTest, BoundsFollowANewPicture) {
  MemoryResources resources;
  resources.addImage("Crop/seed.png", 50, 50);
  resources.addImage("Crop/ripe.png", 120, 300);
  Services services;
  services.resources = &resources;
  ScopedServices installed(services);
  World world;
  SpriteRenderer& crop = world.createObject("Crop").addComponent<SpriteRenderer>();
  setSprite(crop, "Crop/seed");
  EXPECT_TRUE(rectNear(spriteBounds(crop), {-.25f, -.25f, .5f, .5f}));
  setSprite(crop, "Crop/ripe");
  EXPECT_TRUE(rectNear(spriteBounds(crop), {-.6f, -1.5f, 1.2f, 3}));
}

// The camera stands at (2, 1, -10); the world point (4, 3.5, 0) is 2 units right of it and 2.5
// above, and 10 in front.
struct CameraCase {
  const char* label;
  float size;
  Vec2 screen;
  Vec3 screenPoint;  // where (4, 3.5, 0) is drawn
  Vec2 bottomLeft;   // the world point at the screen's bottom left corner
};
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.label; }

class CameraConversionTest : public ::testing::TestWithParam<CameraCase> {
 protected:
  CameraConversionTest() {
    world.input().setScreenSize(GetParam().screen);
    GameObject& o = world.createObject("Camera");
    o.transform().localPosition = {2, 1, -10};
    camera = &o.addComponent<Camera>();
    camera->orthographicSize = GetParam().size;
  }
  World world;
  Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, ScreenViewportAndWorldAgree) {
  const CameraCase& c = GetParam();
  const Vec3 world3{4, 3.5f, 0};
  const Vec3 viewport{c.screenPoint.x / c.screen.x, c.screenPoint.y / c.screen.y, 10};
  EXPECT_TRUE(pointNear(worldToScreen(*camera, world3), c.screenPoint, 1e-3f)) << c.label;
  EXPECT_TRUE(pointNear(screenToWorld(*camera, c.screenPoint), world3, 1e-4f)) << c.label;
  EXPECT_TRUE(pointNear(worldToViewport(*camera, world3), viewport, 1e-5f)) << c.label;
  EXPECT_TRUE(pointNear(viewportToWorld(*camera, viewport), world3, 1e-4f)) << c.label;
  EXPECT_TRUE(pointNear(screenToViewport(*camera, c.screenPoint), viewport, 1e-5f)) << c.label;
  // A touch (z 0) lands on the camera's own plane; the corner shows half the size times the
  // aspect to the left and the size below.
  EXPECT_TRUE(pointNear(screenToWorld(*camera, {0, 0, 0}), {c.bottomLeft.x, c.bottomLeft.y, -10}, 1e-4f)) << c.label;
}

INSTANTIATE_TEST_SUITE_P(Views, CameraConversionTest,
                         ::testing::Values(
                             // 72 pixels a unit.
                             CameraCase{"size 5, 16:9", 5, {1280, 720}, {784, 540, 10}, {2 - 80.0f / 9, -4}},
                             // Zoomed out: 36 pixels a unit.
                             CameraCase{"size 10, 16:9", 10, {1280, 720}, {712, 450, 10}, {2 - 160.0f / 9, -9}},
                             // 76.8 pixels a unit.
                             CameraCase{"size 5, 4:3", 5, {1024, 768}, {665.6f, 576, 10}, {2 - 20.0f / 3, -4}},
                             CameraCase{"size 10, 4:3", 10, {1024, 768}, {588.8f, 480, 10}, {2 - 40.0f / 3, -9}}),
                         ByLabel{});

TEST(MainCameraTest, TheTaggedCameraWinsElseTheFirstShownOne) {
  World world;
  EXPECT_EQ(mainCamera(world), nullptr);
  GameObject& hidden = world.createObject("Hidden");
  hidden.addComponent<Camera>();
  hidden.setActive(false);
  Camera& first = world.createObject("First").addComponent<Camera>();
  GameObject& tagged = world.createObject("Tagged");
  Camera& main = tagged.addComponent<Camera>();
  EXPECT_EQ(mainCamera(world), &first);
  tagged.setTag("MainCamera");
  EXPECT_EQ(mainCamera(world), &main);
  tagged.setActive(false);
  EXPECT_EQ(mainCamera(world), &first);
}

}  // namespace
}  // namespace engine
