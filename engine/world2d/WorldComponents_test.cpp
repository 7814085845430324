// The animator's clip starts over each time its object is shown again: a curtain that fades in
// when a window opens must fade in on every opening, not only the first.

#include "engine/world2d/WorldComponents.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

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

}  // namespace
}  // namespace engine
