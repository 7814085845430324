// The animator's clip starts over each time its object is shown again: a curtain that fades in
// when a window opens must fade in on every opening, not only the first. A row of pictures steps
// the sprite on game time, from its first picture each time it is shown.

#include "engine/world2d/WorldComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/world2d/SpriteFramePlayer.h"

namespace engine {
namespace {

TEST(AnimatorTest, RestartsFromTheBeginningWhenItsObjectIsShownAgain) {
  World world;
  GameObject& window = world.createObject("Window");
  GameObject& curtain = world.createObject("Curtain", &window);
  Animator& animator = curtain.addComponent<Animator>();
  EXPECT_EQ(animator.restarts(), 1u);
  EXPECT_DOUBLE_EQ(animator.startedAt(), 0.0);

  for (int i = 0; i < 30; ++i) world.frame(kFrameAt60);
  window.setActive(false);
  for (int i = 0; i < 30; ++i) world.frame(kFrameAt60);
  EXPECT_EQ(animator.restarts(), 1u) << "hidden, it does not start over";
  window.setActive(true);
  EXPECT_EQ(animator.restarts(), 2u);
  EXPECT_DOUBLE_EQ(animator.startedAt(), world.time());
  EXPECT_DOUBLE_EQ(world.time(), 1.0);
}

// A sleeping cat of three pictures, 0.25 s each, in a world whose player steps it.
class SpriteFramesTest : public ::testing::Test {
 protected:
  SpriteFramesTest() {
    world.addFrameListener(&player);
    room = &world.createObject("Room");
    GameObject& cat = world.createObject("Cat", room);
    sprite = &cat.addComponent<SpriteRenderer>();
    frames = &cat.addComponent<SpriteFrames>();
    frames->frames = {"Cat_0", "Cat_1", "Cat_2"};
  }
  // The picture drawn after `seconds` more of frames at 60 a second.
  std::string after(double seconds) {
    const auto count = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < count; ++i) world.frame(kFrameAt60);
    // The player shows the picture of the moment at the start of the next frame.
    world.frame(0);
    return sprite->sprite;
  }

  World world;
  SpriteFramePlayer player;
  GameObject* room = nullptr;
  SpriteRenderer* sprite = nullptr;
  SpriteFrames* frames = nullptr;
};

TEST_F(SpriteFramesTest, StepsOnePictureEveryFrameSecondsAndLoops) {
  const struct {
    double at;
    const char* shows;
  } cases[] = {{0.0, "Cat_0"}, {0.2, "Cat_0"}, {0.25, "Cat_1"}, {0.5, "Cat_2"}, {0.75, "Cat_0"}, {1.3, "Cat_2"}};
  double now = 0.0;
  for (const auto& c : cases) {
    EXPECT_EQ(after(c.at - now), c.shows) << "at " << c.at << " s";
    now = c.at;
  }
}

TEST_F(SpriteFramesTest, WithoutLoopItStaysOnTheLastPicture) {
  frames->loop = false;
  EXPECT_EQ(after(0.5), "Cat_2");
  EXPECT_EQ(after(2.0), "Cat_2");
}

TEST_F(SpriteFramesTest, StartsAgainFromTheFirstPictureWhenShownAgain) {
  EXPECT_EQ(after(0.3), "Cat_1");
  room->setActive(false);
  after(1.0);
  room->setActive(true);
  EXPECT_EQ(after(0.0), "Cat_0");
  EXPECT_EQ(after(0.25), "Cat_1");
}

// A resting window wakes for the next page and does not take a page turn for movement.
TEST_F(SpriteFramesTest, TheWorldWantsAFrameAtTheNextPageAndNoSooner) {
  after(0.1);
  EXPECT_FALSE(world.changedOnSchedule());
  EXPECT_NEAR(secondsFromTicks(world.untilFrameWanted()), 0.15, 0.02);
  // Exactly the frame that turns the page says so.
  int turns = 0;
  for (int i = 0; i < 12; ++i) {
    const std::string before = sprite->sprite;
    world.frame(kFrameAt60);
    EXPECT_EQ(world.changedOnSchedule(), sprite->sprite != before) << "frame " << i;
    if (world.changedOnSchedule()) ++turns;
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(sprite->sprite, "Cat_1");
  EXPECT_NEAR(secondsFromTicks(world.untilFrameWanted()), 0.25, 0.05);

  frames->loop = false;
  after(0.25);
  ASSERT_EQ(sprite->sprite, "Cat_2");
  EXPECT_EQ(world.untilFrameWanted(), -1) << "a row that stopped on its last page turns no more";

  room->setActive(false);
  after(0.0);
  EXPECT_EQ(world.untilFrameWanted(), -1) << "a hidden row wants nothing";
}

TEST_F(SpriteFramesTest, AnEmptyRowLeavesTheSpriteAsItIs) {
  frames->frames.clear();
  sprite->sprite = "Still";
  EXPECT_EQ(after(1.0), "Still");
  EXPECT_EQ(frames->frameAt(world.time()), 0u);
}

}  // namespace
}  // namespace engine
