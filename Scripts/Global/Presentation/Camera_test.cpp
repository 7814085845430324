// Looking around a place: the drag follows the finger at any zoom and never leaves its
// rectangle, the pinch and the wheel zoom within the size limits, the side pan stops at limits
// fixed by the screen's shape, and nothing moves while a window holds the input gate.

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/CameraMove.h"
#include "Scripts/Global/Presentation/CameraZoomInOut.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/TownTestWorld.h"

namespace {

// A camera object carrying one of the two behaviours, and a finger or mouse to move it with.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    game.scenes["Place"] = [this](engine::World& w) {
      engine::GameObject& eye = towntest::object(w, "Main Camera");
      eye.setTag("MainCamera");
      eye.setPosition({0.0f, 0.0f, -10.0f});
      camera = &eye.addComponent<engine::Camera>();
      camera->orthographicSize = 5.0f;
      if (withMove) {
        move = &eye.addComponent<CameraMove>();
        return;
      }
      zoom = &eye.addComponent<CameraZoomInOut>();
      zoom->cam = camera;
      zoom->zoomMinSize = 2.5f;
      zoom->zoomMaxSize = 5.0f;
      zoom->xMin = -3.0f;
      zoom->xMax = 3.0f;
      zoom->yMin = -2.0f;
      zoom->yMax = 2.0f;
    };
  }
  ~CameraTest() override { UITouch::boolUIOn = false; }

  void open(bool cameraMove = false, bool mobile = false, engine::Vec2 screen = {1280.0f, 720.0f}) {
    withMove = cameraMove;
    input().setMobile(mobile);
    input().setScreenSize(screen);
    game.open("Place");
  }

  engine::Input& input() { return game.world->input(); }
  engine::Vec3 at() const { return camera->gameObject().position(); }
  void frame() {
    game.frames(1);
    input().beginFrame();
  }

  // The mouse (and, on a phone, finger 0) pressed at `from`, carried by `by` in `steps` equal
  // frames and let go.
  void drag(engine::Vec2 from, engine::Vec2 by, int steps = 1) {
    input().pointerDown(from);
    if (input().mobile()) input().touchDown(0, from);
    frame();
    engine::Vec2 now = from;
    for (int i = 0; i < steps; ++i) {
      now = now + by * (1.0f / static_cast<float>(steps));
      input().pointerMoveTo(now);
      if (input().mobile()) input().touchMoveTo(0, now);
      frame();
    }
    input().pointerUp(now);
    if (input().mobile()) input().touchUp(0, now);
    frame();
  }

  // Two fingers level with each other around the screen's middle, `from` pixels apart, then
  // `to` apart in one move.
  void pinch(float from, float to) {
    const engine::Vec2 mid{640.0f, 360.0f};
    input().touchDown(0, {mid.x - from / 2, mid.y});
    input().touchDown(1, {mid.x + from / 2, mid.y});
    frame();
    input().touchMoveTo(0, {mid.x - to / 2, mid.y});
    input().touchMoveTo(1, {mid.x + to / 2, mid.y});
    frame();
    input().touchUp(0, {mid.x - to / 2, mid.y});
    input().touchUp(1, {mid.x + to / 2, mid.y});
    frame();
  }

  void wheel(float notches, int frames) {
    for (int i = 0; i < frames; ++i) {
      input().addScroll(notches);
      frame();
    }
  }

  TownTestWorld game;
  bool withMove = false;
  engine::Camera* camera = nullptr;
  CameraZoomInOut* zoom = nullptr;
  CameraMove* move = nullptr;
};

TEST_F(CameraTest, DragMovesTheViewAgainstTheFingerFurtherWhenZoomedOut) {
  struct Case {
    float size;
    bool mobile;
    float expectedX;
  };
  // A finger carried 100 pixels left and 50 down shows what lay to its right and above.
  for (const Case& c : {Case{5.0f, false, 1.0f}, Case{10.0f, false, 2.0f}, Case{2.5f, false, 0.5f},
                        Case{5.0f, true, 1.0f}, Case{10.0f, true, 2.0f}}) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << (c.mobile ? " on a phone" : " on a computer"));
    open(false, c.mobile);
    camera->orthographicSize = c.size;
    zoom->zoomMaxSize = 10.0f;
    drag({640.0f, 360.0f}, {-100.0f, -50.0f}, 4);
    EXPECT_NEAR(at().x, c.expectedX, 1e-4f);
    EXPECT_NEAR(at().y, c.expectedX / 2, 1e-4f);
    EXPECT_FLOAT_EQ(at().z, -10.0f);
    EXPECT_FALSE(zoom->hold) << "the drag did not end with the release";
  }
}

TEST_F(CameraTest, AMoveThatWouldLeaveTheRectangleIsRefusedWhole) {
  open();
  // Steps of 0.4 units towards xMax = 3: the eighth would end at 3.2, so the view stops at 2.8.
  drag({640.0f, 360.0f}, {-400.0f, 0.0f}, 10);
  EXPECT_NEAR(at().x, 2.8f, 1e-4f);
  // A slant whose x would leave is not shortened to its y part: the view stays where it is.
  drag({640.0f, 360.0f}, {-40.0f, -40.0f});
  EXPECT_NEAR(at().x, 2.8f, 1e-4f);
  EXPECT_NEAR(at().y, 0.0f, 1e-4f);
  // Back inside, the view moves again.
  drag({640.0f, 360.0f}, {100.0f, 100.0f});
  EXPECT_NEAR(at().x, 1.8f, 1e-4f);
  EXPECT_NEAR(at().y, -1.0f, 1e-4f);
}

TEST_F(CameraTest, AViewPlacedOutsideTheRectangleOnlyComesBackInWhole) {
  open();
  camera->gameObject().setPosition({5.0f, 0.0f, -10.0f});
  EXPECT_TRUE(zoom->outside());
  drag({640.0f, 360.0f}, {100.0f, 0.0f});
  EXPECT_FLOAT_EQ(at().x, 5.0f) << "a move that ends outside is refused, wherever it starts";
  drag({640.0f, 360.0f}, {200.0f, 0.0f});
  EXPECT_NEAR(at().x, 3.0f, 1e-4f) << "one move that ends inside comes back in";
  camera->gameObject().setPosition({3.0f, -2.0f, -10.0f});
  EXPECT_FALSE(zoom->outside()) << "the rectangle's edges are inside";
}

TEST_F(CameraTest, PinchZoomsByTheChangeInTheFingersDistanceWithinTheLimits) {
  struct Case {
    float from, to, startSize, expected;
  };
  for (const Case& c : {Case{200.0f, 180.0f, 3.0f, 3.2f},     // closer together: zoom out
                        Case{180.0f, 200.0f, 3.0f, 2.8f},     // apart: zoom in
                        Case{100.0f, 300.0f, 3.0f, 2.5f},     // past the closest view
                        Case{300.0f, 100.0f, 3.0f, 5.0f},     // past the widest view
                        Case{200.0f, 200.0f, 7.0f, 5.0f}}) {  // any pinch brings the size within
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " px from size " << c.startSize);
    open(false, true);
    camera->orthographicSize = c.startSize;
    pinch(c.from, c.to);
    EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4f);
    EXPECT_FLOAT_EQ(at().x, 0.0f) << "two fingers do not drag";
  }
  // On a phone only a pinch limits the size: one set elsewhere stays through a one-finger drag.
  open(false, true);
  camera->orthographicSize = 7.0f;
  drag({640.0f, 360.0f}, {-10.0f, 0.0f});
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
}

TEST_F(CameraTest, TheFingerLeftAfterAPinchDragsOnWithoutALeap) {
  open(false, true);
  camera->orthographicSize = 3.0f;
  // Fingers land one frame apart, as hands do: the first starts a drag, the second a pinch.
  input().pointerDown({600.0f, 360.0f});
  input().touchDown(0, {600.0f, 360.0f});
  frame();
  input().touchDown(1, {700.0f, 360.0f});
  frame();
  input().pointerMoveTo({500.0f, 360.0f});
  input().touchMoveTo(0, {500.0f, 360.0f});
  frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f) << "100 px further apart: down to the closest view";
  input().touchUp(1, {700.0f, 360.0f});
  frame();
  frame();
  EXPECT_FLOAT_EQ(at().x, 0.0f) << "the view leapt by the pinch's travel";
  // The finger still down drags as usual: 50 px at size 2.5 is 0.25 units.
  input().pointerMoveTo({450.0f, 360.0f});
  input().touchMoveTo(0, {450.0f, 360.0f});
  frame();
  EXPECT_NEAR(at().x, 0.25f, 1e-4f);
}

TEST_F(CameraTest, WheelZoomsBySevenUnitsASecondAndTheComputerKeepsTheLimits) {
  open();
  camera->orthographicSize = 4.0f;
  wheel(1.0f, 6);
  EXPECT_NEAR(camera->orthographicSize, 4.0f - 0.7f, 1e-4f) << "six frames of the wheel turned up";
  wheel(-1.0f, 3);
  EXPECT_NEAR(camera->orthographicSize, 3.3f + 0.35f, 1e-4f);
  wheel(1.0f, 60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);
  wheel(-3.0f, 60);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
  // A size another part set past the limits comes back within them on the next frame.
  camera->orthographicSize = 8.0f;
  frame();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(CameraTest, NothingMovesWhileAWindowHoldsTheInputGate) {
  for (bool mobile : {false, true}) {
    SCOPED_TRACE(mobile ? "on a phone" : "on a computer");
    open(false, mobile);
    camera->orthographicSize = 3.0f;
    UITouch::boolUIOn = true;
    drag({640.0f, 360.0f}, {-100.0f, -100.0f}, 2);
    pinch(100.0f, 300.0f);
    wheel(1.0f, 10);
    camera->orthographicSize = 3.0f;
    EXPECT_FLOAT_EQ(at().x, 0.0f);
    EXPECT_FLOAT_EQ(at().y, 0.0f);
    pinch(300.0f, 100.0f);
    wheel(-1.0f, 10);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 3.0f);
    UITouch::boolUIOn = false;
  }
}

TEST_F(CameraTest, SidePanLimitsFollowTheScreensShapeAtOpening) {
  struct Case {
    engine::Vec2 screen;
    float limit;
  };
  for (const Case& c : {Case{{1280.0f, 720.0f}, 2.1f}, Case{{2400.0f, 1080.0f}, 2.1f}, Case{{1200.0f, 800.0f}, 2.1f},
                        Case{{1024.0f, 768.0f}, 5.0f}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    open(true, false, c.screen);
    // Turning the screen after opening does not change the limits.
    input().setScreenSize({c.screen.y, c.screen.x});
    drag({640.0f, 360.0f}, {-3000.0f, -3000.0f}, 30);
    EXPECT_FLOAT_EQ(at().x, c.limit);
    EXPECT_FLOAT_EQ(at().y, 0.0f) << "the side pan never moves up or down";
    UITouch::boolUIOn = false;
    drag({640.0f, 360.0f}, {3000.0f, 0.0f}, 30);
    EXPECT_FLOAT_EQ(at().x, -c.limit);
    UITouch::boolUIOn = false;
  }
}

TEST_F(CameraTest, SidePanFollowsThePointerAxesSlowerOnAPhone) {
  struct Case {
    bool mobile;
    float speed;
  };
  for (const Case& c : {Case{false, 40.0f}, Case{true, 7.0f}}) {
    SCOPED_TRACE(c.mobile ? "on a phone" : "on a computer");
    open(true, c.mobile);
    // 10 pixels in one frame read as 1 on "Mouse X": the view moves 1 x speed x 1/60 the other way.
    drag({640.0f, 360.0f}, {10.0f, 0.0f});
    EXPECT_NEAR(at().x, -c.speed / 60.0f, 1e-4f);
    EXPECT_FLOAT_EQ(move->moveSpeed, c.speed);
    UITouch::boolUIOn = false;
  }
  // A press far from where the pointer last was does not pan by the jump.
  open(true, false);
  input().pointerMoveTo({10.0f, 10.0f});
  frame();
  drag({1200.0f, 700.0f}, {0.0f, 0.0f});
  EXPECT_FLOAT_EQ(at().x, 0.0f);
  UITouch::boolUIOn = false;
  // On a phone a second finger stops the pan.
  open(true, true);
  input().touchDown(1, {100.0f, 100.0f});
  drag({640.0f, 360.0f}, {10.0f, 0.0f});
  EXPECT_FLOAT_EQ(at().x, 0.0f);
}

TEST_F(CameraTest, LettingGoOfASidePanHoldsTheGateForATenthOfASecond) {
  open(true);
  drag({640.0f, 360.0f}, {10.0f, 0.0f});
  EXPECT_TRUE(UITouch::boolUIOn) << "the lifted finger would land as a tap";
  std::vector<bool> gate;
  for (int i = 0; i < 7; ++i) {
    frame();
    gate.push_back(UITouch::boolUIOn);
  }
  // Set in the release frame and held through the six frames of 0.1 s after it; the wait counts
  // from the frame after it began.
  EXPECT_EQ(gate, (std::vector<bool>{true, true, true, true, true, true, false}));
  const float x = at().x;
  UITouch::boolUIOn = true;
  drag({640.0f, 360.0f}, {10.0f, 0.0f});
  EXPECT_FLOAT_EQ(at().x, x) << "panned under an open window";
}

}  // namespace
