/*
 * Checks the bridge at two levels. The first tests hand SDL events straight to handle() and read
 * the engine's input; GameWindowTest puts them in SDL's queue and runs whole frames, so that
 * polling, resizing and the pointer router take part too. At both levels a frame begins with
 * Input::beginFrame(), and the bridge's startFrame() follows before new events are handled.
 */
#include "apps/window/InputBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "apps/window/GameWindow.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldGeometry.h"
#include "tests/support/CaseNames.h"
#include "tests/support/WindowFixture.h"

namespace app {
namespace {

// The default `which` of 0 passes for a real mouse, because the bridge rejects just
// SDL_TOUCH_MOUSEID.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// x and y are fractions of the window from 0 to 1, counted down from the top, not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event wheel(float notches, bool flipped) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = notches;
  // The bridge reads preciseY, so this whole-number copy has no effect on the results.
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// x and y are in window units from the top left; `expected` is in drawable pixels from the bottom
// left.
struct PointCase {
  const char* label;
  engine::Vec2 window;
  engine::Vec2 drawable;
  int x, y;
  engine::Vec2 expected;
};

class PointerPositionTest : public ::testing::TestWithParam<PointCase> {};

// No motion comes first: the press alone has to place the pointer.
TEST_P(PointerPositionTest, FlipsYAndCountsDrawablePixels) {
  const PointCase& c = GetParam();
  InputBridge bridge;
  bridge.setSizes(c.window, c.drawable);
  engine::Input input;
  bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), input);
  EXPECT_EQ(input.pointerPosition(), c.expected);
  EXPECT_TRUE(input.pointerPressedThisFrame());
}

// In the doubleDensity case the scale is 1280 / 640 = 2, so x is 50 * 2 = 100 and y is 720 - 310 *
// 2 = 100.
INSTANTIATE_TEST_SUITE_P(Cases, PointerPositionTest,
                         ::testing::Values(PointCase{"topLeft", {1280, 720}, {1280, 720}, 0, 0, {0, 720}},
                                           PointCase{"bottomRight", {1280, 720}, {1280, 720}, 1280, 720, {1280, 0}},
                                           PointCase{"middle", {1280, 720}, {1280, 720}, 100, 620, {100, 100}},
                                           // A high-density screen: two pixels per window unit.
                                           PointCase{"doubleDensity", {640, 360}, {1280, 720}, 50, 310, {100, 100}}),
                         testsupport::ByLabel{});

class InputBridgeTest : public ::testing::Test {
 protected:
  // Equal sizes make the scale 1, which leaves just the flip: a window y of 400 is 500 - 400 = 100
  // in the game.
  InputBridgeTest() { bridge.setSizes({1000, 500}, {1000, 500}); }
  void nextFrame() {
    // beginFrame() has to come first. It is what drops ended touches, so a touch that startFrame()
    // marked before it would be gone before a test could see it end.
    input.beginFrame();
    bridge.startFrame(input);
  }
  InputBridge bridge;
  engine::Input input;
};

TEST_F(InputBridgeTest, OnlyTheLeftButtonOfARealMouseIsThePointer) {
  bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), input);
  EXPECT_FALSE(input.pointerHeld());
  // SDL's copies of touches as mouse events would press a second time.
  bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), input);
  bridge.handle(mouseMotion(300, 300, SDL_TOUCH_MOUSEID), input);
  EXPECT_FALSE(input.pointerHeld());
  // Still the starting position: neither the right button nor the copied press and motion got
  // through to the input.
  EXPECT_EQ(input.pointerPosition(), engine::Vec2{});
  bridge.handle(mouseMotion(100, 400), input);
  EXPECT_EQ(input.pointerPosition(), (engine::Vec2{100, 100}));
  bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), input);
  bridge.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 400), input);
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_TRUE(input.pointerReleasedThisFrame()) << "a click within one frame is both";
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputBridgeTest, TheWheelTurnedAwayScrollsUpWhateverTheDesktopSetting) {
  bridge.handle(wheel(1.0f, false), input);
  EXPECT_FLOAT_EQ(input.scrollDelta(), 1.0f);
  // Starts a new frame so that the first notch is not part of the second reading.
  nextFrame();
  // A flipped -2 is negated by the bridge and arrives as +2.
  bridge.handle(wheel(-2.0f, true), input);
  EXPECT_FLOAT_EQ(input.scrollDelta(), 2.0f);
}

TEST_F(InputBridgeTest, TheFirstFingerIsThePointerAndEveryFingerATouch) {
  bridge.handle(finger(SDL_FINGERDOWN, 77, 0.1f, 0.8f), input);
  bridge.handle(finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f), input);
  ASSERT_EQ(input.touchCount(), 2);
  // SDL's ids 77 and 78 come out as 0 and 1, the lowest free numbers in order of pressing.
  EXPECT_EQ(input.touch(0).fingerId, 0);
  EXPECT_EQ(input.touch(1).fingerId, 1);
  EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
  EXPECT_EQ(input.touch(0).position, (engine::Vec2{100, 100}));
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), (engine::Vec2{100, 100})) << "the second finger does not move the pointer";

  nextFrame();
  // From 0.1 to 0.2 of a width of 1000 is the 100 pixels expected in deltaPosition.
  bridge.handle(finger(SDL_FINGERMOTION, 77, 0.2f, 0.8f), input);
  EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input.touch(0).deltaPosition, (engine::Vec2{100, 0}));
  // The bridge does not set Stationary itself; this phase comes from the input's new frame, as
  // finger 78 sent nothing.
  EXPECT_EQ(input.touch(1).phase, engine::TouchPhase::Stationary);
  EXPECT_EQ(input.pointerPosition(), (engine::Vec2{200, 100}));

  nextFrame();
  bridge.handle(finger(SDL_FINGERUP, 77, 0.2f, 0.8f), input);
  EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Ended);
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  // A new finger while the ended touch is still reported takes a number of its own.
  bridge.handle(finger(SDL_FINGERDOWN, 79, 0.9f, 0.9f), input);
  // 0 belongs to the ended touch still in the list and 1 to finger 78, which leaves 2.
  EXPECT_EQ(input.touches().back().fingerId, 2);
  EXPECT_TRUE(input.pointerPressedThisFrame()) << "with the first finger gone, the new one is the pointer";
}

TEST_F(InputBridgeTest, AQuickTapShowsAsBegunThenEnded) {
  bridge.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), input);
  bridge.handle(finger(SDL_FINGERUP, 5, 0.5f, 0.5f), input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Began);
  // The pointer is not held back as the touch is: press and release both show in the first frame,
  // while the touch still reads Began.
  EXPECT_TRUE(input.pointerPressedThisFrame() && input.pointerReleasedThisFrame());
  // startFrame() ends the touch here without any new event.
  nextFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::Ended);
  nextFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputBridgeTest, LosingFocusReleasesAHeldMouse) {
  bridge.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), input);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  bridge.handle(e, input);
  // The release comes from the focus event, as no button-up was sent.
  EXPECT_FALSE(input.pointerHeld());
}

// Records the pointer calls a world touch area gets.
class TouchProbe : public engine::Behaviour {
 public:
  // The calls in order, separated by spaces, with none after "up": a full drag reads "down drag
  // up".
  std::string calls;
  void onPointerDown() override { calls += "down "; }
  void onPointerDrag() override { calls += "drag "; }
  void onPointerUp() override { calls += "up"; }
};

// The whole way a player's click takes: SDL's event queue, the window, the engine's input and
// the pointer router, on the test scene in SDL's display-less video driver.
class GameWindowTest : public ::testing::Test {
 protected:
  // Runs before any fixture is built, and it must, because SdlVideo's constructor starts the video
  // driver and would not notice a later hint.
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }

  void SetUp() override {
    // video_ was built with the fixture, so its result is known here. A missing driver skips the
    // test, while a window that fails to open is a failure.
    if (!video_.ok()) GTEST_SKIP() << "SDL's dummy video driver is not available: " << SDL_GetError();
    std::string whyNot;
    window_ = GameWindow::open("test", 1280, 720, whyNot);
    ASSERT_TRUE(window_) << whyNot;
    scene_.world().setPointerRouter(&router_);
    // Opening the window can queue events of its own; dropping them leaves the first frame with
    // what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // SDL's window coordinates (y down) of a screen point of the game (y up).
  SDL_Point sdlPoint(engine::Vec2 p) const { return {static_cast<int>(p.x), static_cast<int>(720.0f - p.y)}; }
  // Also used for motion events: SDL keeps windowID at the same place in both structs, so writing
  // it through `button` is right for either.
  void push(SDL_Event e) {
    e.button.windowID = SDL_GetWindowID(window_->window());
    SDL_PushEvent(&e);
  }
  // One frame as the window's loop runs it; false when the window closed.
  bool frame() {
    engine::World& w = scene_.world();
    // The order matters: begin the input's frame, fill it with events, then run the world, which
    // so reacts to them in the same frame.
    w.input().beginFrame();
    const bool open = window_->pollEvents(w.input());
    w.frame(engine::kFrameAt60);
    return open;
  }

  // Declared before window_ so that it is destroyed after it: the window and renderer must go
  // while SDL's video is still running.
  SdlVideo video_;
  WindowFixture scene_;
  engine::UiPointerRouter router_;
  std::unique_ptr<GameWindow> window_;
};

TEST_F(GameWindowTest, AClickOnAButtonRunsItsHandler) {
  int clicks = 0;
  scene_.object("Canvas/Panel/BtnOk")
      .getComponent<engine::Button>()
      ->onClick.push_back({"Test.Btn_Ok", [&] { ++clicks; }, {}});
  const SDL_Point at = sdlPoint(scene_.centreOf("Canvas/Panel/BtnOk"));
  push(mouseMotion(at.x, at.y));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
  // The press gets a frame to itself, so the count can be checked before the release.
  ASSERT_TRUE(frame());
  EXPECT_EQ(clicks, 0) << "a click is a press and a release";
  push(mouseButton(SDL_MOUSEBUTTONUP, at.x, at.y));
  ASSERT_TRUE(frame());
  EXPECT_EQ(clicks, 1);

  // The same click on the inactive button, or on the world behind the panel, runs nothing.
  const SDL_Point off = sdlPoint(scene_.centreOf("Canvas/Panel/BtnOff"));
  push(mouseButton(SDL_MOUSEBUTTONDOWN, off.x, off.y));
  push(mouseButton(SDL_MOUSEBUTTONUP, off.x, off.y));
  ASSERT_TRUE(frame());
  EXPECT_EQ(clicks, 1);
}

TEST_F(GameWindowTest, WorldObjectsAreDraggedWhereNoUiCoversThem) {
  auto& probe = scene_.object("Cat").addComponent<TouchProbe>();
  const engine::Vec3 cat = engine::worldToScreen(*engine::mainCamera(scene_.world()), scene_.object("Cat").position());
  // The subtraction aims below the cat's projected position, since the game's y runs up;
  // sdlPoint() flips it afterwards.
  const SDL_Point at = sdlPoint({cat.x, cat.y - 20.0f});
  push(mouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
  ASSERT_TRUE(frame());
  push(mouseMotion(at.x - 40, at.y));
  ASSERT_TRUE(frame());
  // Released where the last motion ended, so the expected calls hold a single drag.
  push(mouseButton(SDL_MOUSEBUTTONUP, at.x - 40, at.y));
  ASSERT_TRUE(frame());
  EXPECT_EQ(probe.calls, "down drag up");
}

TEST_F(GameWindowTest, ResizingTheWindowChangesTheScreenTheGameSees) {
  // SDL queues the size change itself. pollEvents() meets it, reads the new sizes and passes them
  // to the input as the screen size.
  SDL_SetWindowSize(window_->window(), 960, 540);
  ASSERT_TRUE(frame());
  EXPECT_EQ(scene_.world().input().screenSize(), (engine::Vec2{960, 540}));
  // The UI follows: the button moved with the canvas's new scale, and a click there still lands.
  int clicks = 0;
  scene_.object("Canvas/Panel/BtnOk")
      .getComponent<engine::Button>()
      ->onClick.push_back({"Test.Btn_Ok", [&] { ++clicks; }, {}});
  // Asked for after a frame at the new size, so that the layout has followed.
  const engine::Vec2 centre = scene_.centreOf("Canvas/Panel/BtnOk");
  // Flipped by hand with the new height of 540, because sdlPoint() counts from 720.
  const SDL_Point at{static_cast<int>(centre.x), static_cast<int>(540.0f - centre.y)};
  push(mouseButton(SDL_MOUSEBUTTONDOWN, at.x, at.y));
  push(mouseButton(SDL_MOUSEBUTTONUP, at.x, at.y));
  ASSERT_TRUE(frame());
  EXPECT_EQ(clicks, 1);
}

TEST_F(GameWindowTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The frame still runs to its end; closing shows just in the returned value.
  EXPECT_FALSE(frame());
}

}  // namespace
}  // namespace app
