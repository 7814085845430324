// The witch farm's moving parts that scripts cannot see: the pinwheels must start out of step,
// each after its own wait of whole seconds, and the broken alchemy room must stand still until
// its magic repairs it.

#include "Scripts/WitchFarm/WitchFarmManager.h"

#include <gtest/gtest.h>

#include "tests/support/TownTestWorld.h"

namespace {

class WitchFarmTest : public ::testing::Test {
 protected:
  WitchFarmTest() {
    game.resources.add("CSV/OpenMap.csv", "lv,saveCode\n4,UnlockOwl\n10,UnlockAlchemyRoom\n");
    game.scenes["Farm"] = [](engine::World& w) {
      using namespace towntest;
      engine::GameObject& root = object(w, "Farm");
      auto& farm = root.addComponent<WitchFarmManager>();
      for (int i = 0; i < 3; ++i) {
        farm.pinWheelesAniList.emplace_back(&object(w, "PinWheel", &root).addComponent<engine::Animator>());
      }
      engine::GameObject& broken = object(w, "Broken", &root);
      broken.addComponent<engine::Animator>();
      farm.bgAlchemyRoomBroken = &broken;
    };
  }

  bool turning(std::size_t i) { return WitchFarmManager::instance->pinWheelesAniList[i]->enabled; }

  TownTestWorld game;
};

TEST_F(WitchFarmTest, EachPinwheelStartsAfterItsOwnWait) {
  for (int wait : {0, 2, 4}) game.random.force(wait);
  game.open("Farm");
  // Even a wait of no seconds ends in the frame after the one that began it.
  game.frames(2);
  EXPECT_TRUE(turning(0));
  EXPECT_FALSE(turning(1));
  game.run(2.0);
  EXPECT_TRUE(turning(1));
  EXPECT_FALSE(turning(2));
  game.run(2.0);
  EXPECT_TRUE(turning(2));
}

TEST_F(WitchFarmTest, TheBrokenRoomStandsStillAndKnowsItsLevel) {
  game.open("Farm");
  game.frames(1);
  EXPECT_FALSE(towntest::animating(*WitchFarmManager::instance->bgAlchemyRoomBroken));
  EXPECT_EQ(WitchFarmManager::instance->openLevel, 10);
}

}  // namespace
