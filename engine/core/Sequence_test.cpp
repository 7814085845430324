// Timed sequences: the title waits 2 s before its reveal, a scene change waits 0.3 s, a typed
// dialogue page waits 0.03 s per letter. These pin when a sequence resumes and when it ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Its sequences write to `log`, so a test can check both what ran and in which order.
class Sequencer : public Behaviour {
 public:
  std::vector<std::string> log;

  // `what` is taken by value so that the coroutine keeps its own copy; a reference to the caller's
  // temporary would dangle after the wait.
  Sequence waitThenNote(double s, std::string what) {
    co_await seconds(s);
    log.push_back(what);
  }
  // Logs before it waits, so after the last tick one more frame is needed for the loop to end.
  Sequence everyFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
      log.push_back("tick" + std::to_string(i));
      co_await nextFrame();
    }
  }
  Sequence parent() {
    log.push_back("parent begins");
    // The child runs to its own first wait inside startSequence, before the parent suspends on the
    // returned handle.
    co_await startSequence(waitThenNote(0.1, "child done"));
    log.push_back("parent resumes");
  }
  Sequence hideSelfAfter(double s) {
    co_await seconds(s);
    log.push_back("hiding");
    // The sequence is running at this point, so it can only be marked as cancelled. The next log
    // line still runs, and the following co_await is where it ends.
    gameObject().setActive(false);
    log.push_back("still running until the next wait");
    co_await seconds(s);
    log.push_back("never");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  World world;
  // Declared after `world` because members are initialised in order and this one needs it.
  Sequencer& seq = world.createObject("S").addComponent<Sequencer>();

  // Steps whole frames, so it may run past `s` by part of a frame.
  void runSeconds(double s) {
    const Ticks end = world.timeTicks() + ticksFromSeconds(s);
    while (world.timeTicks() < end) world.frame(kFrameAt60);
  }
};

TEST_F(SequenceTest, ResumesOnTheFirstFrameAtOrPastItsWait) {
  // Puts the start of the wait in a frame that has already run, so the frames counted below are
  // whole ones.
  world.frame(kFrameAt60);
  seq.startSequence(seq.waitThenNote(0.3, "done"));
  // 0.3 s is exactly 18 frames of 1/60 s.
  for (int i = 0; i < 17; ++i) world.frame(kFrameAt60);
  EXPECT_TRUE(seq.log.empty());
  world.frame(kFrameAt60);
  EXPECT_EQ(seq.log, std::vector<std::string>{"done"});
}

// 0.03 s is 1.8 frames at 60 per second: one frame (about 0.017 s) is too early, the second (about
// 0.033 s) is past it.
TEST_F(SequenceTest, ShortWaitsRoundUpToWholeFrames) {
  world.frame(kFrameAt60);
  seq.startSequence(seq.waitThenNote(0.03, "letter"));
  world.frame(kFrameAt60);
  EXPECT_TRUE(seq.log.empty());
  world.frame(kFrameAt60);
  EXPECT_EQ(seq.log.size(), 1u);
}

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWaitAndThenOncePerFrame) {
  seq.startSequence(seq.everyFrame(3));
  EXPECT_EQ(seq.log, std::vector<std::string>{"tick0"});
  world.frame(kFrameAt60);
  world.frame(kFrameAt60);
  EXPECT_EQ(seq.log, (std::vector<std::string>{"tick0", "tick1", "tick2"}));
  // tick2 was followed by a wait as well; this frame ends it and lets the loop run out.
  world.frame(kFrameAt60);
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

// A handler that starts a wait while the frame runs (a tap, a first update) counts from that
// frame: a one-frame wait ends in the next frame, 0.3 s ends 18 frames later.
class StartsInUpdate : public Sequencer {
 public:
  int framesSeen = 0;
  void update() override {
    ++framesSeen;
    // Starts them in the first update only, as later ones would add their own lines to the log.
    if (framesSeen == 1) {
      startSequence(everyFrame(2));
      startSequence(waitThenNote(0.3, "waited"));
    }
  }
};

TEST(SequenceTimingTest, WaitsBegunDuringAFrameCountFromThatFrame) {
  World world;
  auto& b = world.createObject("B").addComponent<StartsInUpdate>();
  world.frame(kFrameAt60);
  EXPECT_EQ(b.log, std::vector<std::string>{"tick0"}) << "a one-frame wait ended in the frame that began it";
  world.frame(kFrameAt60);
  EXPECT_EQ(b.log, (std::vector<std::string>{"tick0", "tick1"}));
  // With the two frames above this makes 18, which is 17 after the frame that began the wait. The
  // next one is the 18th, exactly 0.3 s.
  for (int i = 0; i < 16; ++i) world.frame(kFrameAt60);
  EXPECT_EQ(std::count(b.log.begin(), b.log.end(), "waited"), 0) << "0.3 s ended a frame early";
  world.frame(kFrameAt60);
  EXPECT_EQ(std::count(b.log.begin(), b.log.end(), "waited"), 1);
}

TEST_F(SequenceTest, SeveralRunAtOnceOnOneBehaviour) {
  // The slower one starts first, so the expected order can only come from the waits, not from the
  // order of starting.
  seq.startSequence(seq.waitThenNote(0.5, "slow"));
  seq.startSequence(seq.waitThenNote(0.1, "fast"));
  runSeconds(1);
  EXPECT_EQ(seq.log, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(SequenceTest, AwaitingAStartedSequenceWaitsForItsEnd) {
  seq.startSequence(seq.parent());
  EXPECT_EQ(seq.log, std::vector<std::string>{"parent begins"});
  // The parent sits before its child in the runner's list, so it has been passed by when the child
  // ends and resumes one frame later. Half a second leaves ample room for the 0.1 s wait and that
  // frame.
  runSeconds(0.5);
  EXPECT_EQ(seq.log, (std::vector<std::string>{"parent begins", "child done", "parent resumes"}));
}

TEST_F(SequenceTest, StopAllEndsEverySequenceOfTheBehaviour) {
  seq.startSequence(seq.waitThenNote(0.1, "a"));
  seq.startSequence(seq.waitThenNote(0.2, "b"));
  seq.stopAllSequences();
  runSeconds(1);
  EXPECT_TRUE(seq.log.empty());
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, HidingTheOwnerEndsItsSequencesForGood) {
  seq.startSequence(seq.waitThenNote(0.2, "should not run"));
  world.frame(kFrameAt60);
  seq.gameObject().setActive(false);
  runSeconds(0.5);
  // Showing the object again and running on proves that the sequence was ended, not merely paused.
  seq.gameObject().setActive(true);
  runSeconds(0.5);
  EXPECT_TRUE(seq.log.empty());
}

TEST_F(SequenceTest, HidingAParentEndsTheSequencesOfBehavioursBelowIt) {
  GameObject& parent = world.createObject("Parent");
  auto& child = world.createObject("Child", &parent).addComponent<Sequencer>();
  child.startSequence(child.waitThenNote(0.2, "should not run"));
  // Hidden and shown with no frame between, so the sequences must end within setActive itself; a
  // check made once per frame would miss it.
  parent.setActive(false);
  parent.setActive(true);
  runSeconds(0.5);
  EXPECT_TRUE(child.log.empty());
}

TEST_F(SequenceTest, ASequenceThatHidesItsOwnObjectEndsAtItsNextWait) {
  seq.startSequence(seq.hideSelfAfter(0.1));
  runSeconds(1);
  EXPECT_EQ(seq.log, (std::vector<std::string>{"hiding", "still running until the next wait"}));
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, CannotStartOnAHiddenObject) {
  seq.gameObject().setActive(false);
  // Even a wait of zero lasts until the next frame, so a sequence that had started would still
  // report running here.
  EXPECT_FALSE(seq.startSequence(seq.waitThenNote(0, "x")).running());
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequences) {
  seq.startSequence(seq.waitThenNote(0.1, "x"));
  world.destroy(seq.gameObject());
  runSeconds(0.5);
  // Asks the world rather than `seq`, which belongs to the destroyed object.
  EXPECT_EQ(world.sequences().runningCount(), 0u);
}

TEST_F(SequenceTest, WaitsFollowGameTimeNotFrameCount) {
  seq.startSequence(seq.waitThenNote(1.0, "done"));
  // Quarter-second frames: three reach 0.75 s and the fourth lands exactly on 1.0 s, which counts
  // as due.
  world.frame(kTicksPerSecond / 4);
  world.frame(kTicksPerSecond / 4);
  world.frame(kTicksPerSecond / 4);
  EXPECT_TRUE(seq.log.empty());
  world.frame(kTicksPerSecond / 4);
  EXPECT_EQ(seq.log.size(), 1u);
}

}  // namespace
}  // namespace engine
