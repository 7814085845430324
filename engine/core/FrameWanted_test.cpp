// What the window asks the world before it rests: a still scene wants no frames; a load, a first
// update, a one-frame wait want the next frame; a timed wait says how long the window may sleep.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

class Waiter : public Behaviour {
 public:
  int resumed = 0;
  Sequence waitSeconds(double s) {
    co_await seconds(s);
    ++resumed;
  }
  Sequence waitFrames(int n) {
    for (int i = 0; i < n; ++i) co_await nextFrame();
    ++resumed;
  }
  Sequence waitOnChild(double s) {
    co_await startSequence(waitSeconds(s));
    ++resumed;
  }
};

class FrameWantedTest : public ::testing::Test {
 protected:
  World world;
  Waiter& waiter = world.createObject("W").addComponent<Waiter>();

  void settle() {
    world.frame(kFrameAt60);
    world.frame(kFrameAt60);
  }
};

TEST_F(FrameWantedTest, AStillSceneWantsNoFrames) {
  EXPECT_TRUE(world.wantsFrames()) << "the new behaviour's first update is still to run";
  settle();
  EXPECT_FALSE(world.wantsFrames());
  EXPECT_EQ(world.untilFrameWanted(), -1);
}

TEST_F(FrameWantedTest, AOneFrameWaitWantsTheNextFrameUntilItEnds) {
  settle();
  waiter.startSequence(waiter.waitFrames(3));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(world.wantsFrames()) << "frame " << i;
    world.frame(kFrameAt60);
  }
  EXPECT_EQ(waiter.resumed, 1);
  EXPECT_FALSE(world.wantsFrames());
}

TEST_F(FrameWantedTest, ATimedWaitSaysHowLongTheWindowMaySleep) {
  settle();
  waiter.startSequence(waiter.waitSeconds(2.0));
  EXPECT_FALSE(world.wantsFrames());
  EXPECT_EQ(world.untilFrameWanted(), ticksFromSeconds(2.0));
  // Frames are capped at 1/3 s: a quarter second at a time.
  world.frame(ticksFromSeconds(0.25));
  world.frame(ticksFromSeconds(0.25));
  EXPECT_EQ(world.untilFrameWanted(), ticksFromSeconds(1.5));
  for (int i = 0; i < 6; ++i) world.frame(ticksFromSeconds(0.25));
  EXPECT_EQ(waiter.resumed, 1);
  EXPECT_EQ(world.untilFrameWanted(), -1);
}

TEST_F(FrameWantedTest, AWaitOnAnotherSequenceFollowsThatOnesWait) {
  settle();
  waiter.startSequence(waiter.waitOnChild(0.5));
  EXPECT_EQ(world.untilFrameWanted(), ticksFromSeconds(0.5)) << "the child's wait, not 'now'";
  world.frame(ticksFromSeconds(0.25));
  world.frame(ticksFromSeconds(0.25));
  // The child ended this frame; its parent resumes on a later frame, which must come soon.
  EXPECT_TRUE(waiter.resumed == 2 || world.wantsFrames()) << "resumed " << waiter.resumed;
}

TEST_F(FrameWantedTest, ARequestedLoadWantsTheNextFrame) {
  settle();
  world.loadScene("Next");
  EXPECT_TRUE(world.wantsFrames());
}

TEST_F(FrameWantedTest, AHiddenWaiterWantsNothing) {
  settle();
  waiter.startSequence(waiter.waitFrames(100));
  waiter.gameObject().setActive(false);
  EXPECT_FALSE(world.wantsFrames()) << "a hidden object's sequences have ended";
}

}  // namespace
}  // namespace engine
