// What the game reads of the fingers and the pointer: a finger's movement adds up within a frame
// and starts afresh the next, a tap shorter than a frame is still seen begun, and a finger that
// lands far from where the last one lifted did not move the pointer axes by the jump.

#include "engine/core/Input.h"

#include <gtest/gtest.h>

namespace {

TEST(InputTest, FingersReportTheirPhaseAndThisFramesMovement) {
  engine::Input in;
  in.touchDown(0, {100.0f, 100.0f});
  in.touchDown(1, {300.0f, 100.0f});
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Began);
  in.beginFrame();
  EXPECT_EQ(in.touch(1).phase, engine::TouchPhase::Stationary);
  in.touchMoveTo(1, {310.0f, 100.0f});
  in.touchMoveTo(1, {320.0f, 90.0f});
  EXPECT_EQ(in.touch(1).phase, engine::TouchPhase::Moved);
  EXPECT_FLOAT_EQ(in.touch(1).deltaPosition.x, 20.0f);
  EXPECT_FLOAT_EQ(in.touch(1).deltaPosition.y, -10.0f);
  in.touchUp(0, {100.0f, 100.0f});
  EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Ended) << "an ended finger still counts in its last frame";
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).fingerId, 1);
  EXPECT_FLOAT_EQ(in.touch(0).deltaPosition.x, 0.0f);
}

TEST(InputTest, ATapWithinOneFrameIsSeenBegunThenEnded) {
  engine::Input in;
  in.touchDown(0, {50.0f, 50.0f});
  in.touchUp(0, {50.0f, 50.0f});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Began);
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, engine::TouchPhase::Ended);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, APressIsNotPointerMovementButItsDragIs) {
  engine::Input in;
  in.pointerDown({10.0f, 10.0f});
  in.pointerUp({10.0f, 10.0f});
  in.beginFrame();
  in.pointerDown({900.0f, 500.0f});
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0.0f);
  in.pointerMoveTo({920.0f, 490.0f});
  EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0.0f);
}

}  // namespace
