// A manager's static `instance` must stop counting as live when its scene unloads, so that the
// next scene's manager takes over; handles to destroyed objects and behaviours read empty.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Takes the static slot only when it reads empty, so a second live manager leaves the first in
// place.
class Manager : public Behaviour {
 public:
  static inline Ref<Manager> instance;
  void awake() override {
    if (!instance) instance = this;
  }
};

// Ignores the scene name, so every load builds a fresh Manager under the same object name.
class OneManagerScene : public SceneSource {
 public:
  void build(World& world, std::string_view) override { world.createObject("Manager").addComponent<Manager>(); }
};

TEST(LiveHandleTest, StaticInstanceReadsEmptyAfterItsSceneUnloadsAndTheNextSceneTakesOver) {
  OneManagerScene scene;
  World world;
  world.setSceneSource(&scene);
  // The static outlives each test's World, so it is cleared to start from a known state.
  Manager::instance.reset();
  world.loadSceneNow("First");
  Ref<Manager> first = Manager::instance;
  ASSERT_TRUE(first);

  world.loadScene("Second");
  // loadScene only requests the change; the swap happens at the end of this frame.
  world.frame(kFrameAt60);
  // The copied handle follows the old manager, not the slot, so it stays empty after the slot is
  // refilled.
  EXPECT_FALSE(first);
  ASSERT_TRUE(Manager::instance);
  EXPECT_EQ(&Manager::instance->gameObject(), world.findPath("Manager"));
}

TEST(LiveHandleTest, HandlesReadEmptyOnceTheTargetIsDestroyedEvenBeforeItsMemoryGoes) {
  World world;
  GameObject& parent = world.createObject("Parent");
  GameObject& child = world.createObject("Child", &parent);
  Manager& m = child.addComponent<Manager>();
  Ref<GameObject> toChild(&child);
  Ref<Manager> toBehaviour(&m);
  // Destroying the parent must empty handles to its child and the child's behaviour at once,
  // before the frame that removes the root.
  world.destroy(parent);
  EXPECT_FALSE(toChild);
  EXPECT_FALSE(toBehaviour);
  EXPECT_EQ(world.findPath("Parent"), nullptr);
  world.frame(kFrameAt60);
  EXPECT_FALSE(toChild);
  EXPECT_EQ(world.rootCount(), 0u);
}

// The child is already marked destroyed when its owning parent follows in the same frame, so
// cleanup meets it by two routes.
TEST(LiveHandleTest, ObjectsDestroyedChildFirstAreFreedSafely) {
  World world;
  GameObject& parent = world.createObject("Parent");
  GameObject& child = world.createObject("Child", &parent);
  world.destroy(child);
  world.destroy(parent);
  world.frame(kFrameAt60);
  EXPECT_EQ(world.rootCount(), 0u);
}

TEST(FindTest, PathsAndNamesFindTheRightObjects) {
  World world;
  GameObject& canvas = world.createObject("Canvas");
  GameObject& panel = world.createObject("Panel", &canvas);
  GameObject& title = world.createObject("Title", &panel);
  EXPECT_EQ(world.findPath("Canvas/Panel/Title"), &title);
  EXPECT_EQ(canvas.find("Panel/Title"), &title);
  EXPECT_EQ(world.findPath("Canvas/Nope"), nullptr);
  EXPECT_EQ(title.path(), "Canvas/Panel/Title");
  EXPECT_EQ(world.findObject("Title"), &title);
  // Title's own active flag stays true; it is hidden only through its parent.
  panel.setActive(false);
  // By name finds only what the player could see; by path finds hidden objects too.
  EXPECT_EQ(world.findObject("Title"), nullptr);
  EXPECT_EQ(world.findPath("Canvas/Panel/Title"), &title);
}

TEST(TransformTest, ChildrenFollowTheirParentsPositionAndScale) {
  World world;
  GameObject& parent = world.createObject("Parent");
  parent.transform().localPosition = {2, 1, 0};
  parent.transform().localScale = {2, 2, 1};
  GameObject& child = world.createObject("Child", &parent);
  child.transform().localPosition = {1, 1, 1};
  EXPECT_EQ(child.position(), (Vec3{4, 3, 1}));
  EXPECT_EQ(child.lossyScale(), (Vec3{2, 2, 1}));
  child.setPosition({0, 0, 0});
  // The inverse of position(): (0 - 2) / 2 = -1, (0 - 1) / 2 = -0.5 and (0 - 0) / 1 = 0.
  EXPECT_EQ(child.transform().localPosition, (Vec3{-1, -0.5f, 0}));
}

}  // namespace
}  // namespace engine
