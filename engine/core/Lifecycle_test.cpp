// Pins the order of behaviour callbacks: the game's managers rely on creation and enable of a
// whole scene running before any first update, on hidden objects staying asleep, and on fixed
// steps coming from an exact accumulator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

std::vector<std::string> journal;

class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id, bool hideSelfAtAwake = false) : id_(std::move(id)), hide_(hideSelfAtAwake) {}
  void awake() override {
    note("awake");
    if (hide_) gameObject().setActive(false);
  }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* what) { journal.push_back(id_ + "." + what); }
  std::string id_;
  bool hide_;
};

// Builds a small scene: A (active) with child B (inactive) and C (active, hides itself at awake).
class TwoLevelScene : public SceneSource {
 public:
  void build(World& world, std::string_view name) override {
    if (name == "Empty") return;
    GameObject& a = world.createObject("A");
    a.addComponent<Recorder>("A");
    GameObject& b = world.createObject("B", &a);
    b.setActive(false);
    b.addComponent<Recorder>("B");
    GameObject& c = world.createObject("C", &a);
    c.addComponent<Recorder>("C", true);
    GameObject& d = world.createObject("D");
    d.addComponent<Recorder>("D");
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    world.setSceneSource(&scene);
  }
  // Fixed steps have their own tests below; here they would only add noise.
  std::vector<std::string> take() {
    auto lines = std::exchange(journal, {});
    std::erase_if(lines, [](const std::string& l) { return l.ends_with(".fixed"); });
    return lines;
  }

  TwoLevelScene scene;
  World world;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, SceneLoadCreatesAndEnablesEverythingBeforeAnyFirstUpdate) {
  world.loadSceneNow("Two");
  // C hides itself at creation: it gets no enable, and nothing below it wakes.
  EXPECT_EQ(take(), (Lines{"A.awake", "A.enable", "C.awake", "D.awake", "D.enable"}));
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"A.start", "D.start", "A.update", "D.update"}));
}

TEST_F(LifecycleTest, ShowingAnObjectWakesItOnceAndStartsItBeforeItsFirstUpdate) {
  world.loadSceneNow("Two");
  world.frame(kFrameAt60);
  take();
  GameObject* b = world.findPath("A/B");
  ASSERT_NE(b, nullptr);
  b->setActive(true);
  EXPECT_EQ(take(), (Lines{"B.awake", "B.enable"}));
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"B.start", "A.update", "B.update", "D.update"}));
  b->setActive(false);
  b->setActive(true);
  EXPECT_EQ(take(), (Lines{"B.disable", "B.enable"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesItsActiveChildrenAndStopsTheirUpdates) {
  world.loadSceneNow("Two");
  world.frame(kFrameAt60);
  world.findPath("A/B")->setActive(true);
  world.frame(kFrameAt60);
  take();
  world.findPath("A")->setActive(false);
  EXPECT_EQ(take(), (Lines{"A.disable", "B.disable"}));
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"D.update"}));
}

TEST_F(LifecycleTest, FirstUpdateWaitsWhileTheObjectIsHidden) {
  world.loadSceneNow("Two");
  world.findPath("A")->setActive(false);
  take();
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"D.start", "D.update"}));
  world.findPath("A")->setActive(true);
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"A.enable", "A.start", "A.update", "D.update"}));
}

TEST_F(LifecycleTest, SceneChangeDestroysTheOldSceneAtTheEndOfTheFrame) {
  world.loadSceneNow("Two");
  world.frame(kFrameAt60);
  take();
  world.loadScene("Empty");
  EXPECT_EQ(world.activeSceneName(), "Two");
  world.frame(kFrameAt60);
  EXPECT_EQ(take(), (Lines{"A.update", "D.update", "A.disable", "A.destroy", "C.destroy", "D.disable", "D.destroy"}));
  EXPECT_EQ(world.activeSceneName(), "Empty");
  EXPECT_EQ(world.rootCount(), 0u);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoads) {
  world.loadSceneNow("Two");
  world.keepAcrossLoads(*world.findPath("D"));
  take();
  world.loadSceneNow("Empty");
  EXPECT_EQ(take(), (Lines{"A.disable", "A.destroy", "C.destroy"}));
  ASSERT_NE(world.findPath("D"), nullptr);
}

// Frames of these durations (in 1/600,000,000 s) give these fixed steps, frame by frame.
struct FixedStepCase {
  const char* label;
  std::vector<Ticks> frames;
  std::vector<int> stepsPerFrame;
};

class FixedStepTest : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedStepTest, StepsComeFromTheAccumulatedFrameTime) {
  journal.clear();
  World world;
  GameObject& o = world.createObject("O");
  o.addComponent<Recorder>("O");
  std::vector<int> steps;
  for (Ticks dt : GetParam().frames) {
    journal.clear();
    world.frame(dt);
    steps.push_back(static_cast<int>(std::count(journal.begin(), journal.end(), "O.fixed")));
  }
  EXPECT_EQ(steps, GetParam().stepsPerFrame) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(
                             // 60 fps: five steps in every six frames, the first frame too short for one.
                             FixedStepCase{"60 fps", std::vector<Ticks>(7, kFrameAt60), {0, 1, 1, 1, 1, 1, 0}},
                             FixedStepCase{"exactly one step", {kFixedStep, kFixedStep}, {1, 1}},
                             FixedStepCase{"30 fps", std::vector<Ticks>(3, kTicksPerSecond / 30), {1, 2, 2}},
                             // A stalled frame counts as 1/3 s: 16 steps, the remainder carried to the next frame.
                             FixedStepCase{"stall capped", {kTicksPerSecond * 5, kTicksPerSecond * 2 / 300}, {16, 1}},
                             FixedStepCase{"zero frame", {0, 0}, {0, 0}}),
                         testsupport::ByLabel());

TEST(FixedStepOrderTest, FixedStepsRunAfterFirstUpdateAndBeforeFrameUpdates) {
  journal.clear();
  World world;
  world.createObject("O").addComponent<Recorder>("O");
  journal.clear();
  world.frame(kFixedStep);
  EXPECT_EQ(journal, (Lines{"O.start", "O.fixed", "O.update"}));
}

TEST(TimeTest, SixtyFramesMakeExactlyOneSecond) {
  World world;
  for (int i = 0; i < 60 * 3600; ++i) world.frame(kFrameAt60);
  EXPECT_EQ(world.timeTicks(), 3600 * kTicksPerSecond);
}

}  // namespace
}  // namespace engine
