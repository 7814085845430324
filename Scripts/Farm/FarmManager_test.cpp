// Where the pets stand and how they stroll: a fresh order of the six slots at every visit, drawn
// again whenever a draw repeats, and a walk of ten steps after a random pause, back and forth.

#include "Scripts/Farm/FarmManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;

TEST(FarmManagerSlots, ARepeatedDrawIsDrawnAgainUntilEverySlotHasAPet) {
  TownTestWorld game;
  for (const int draw : {2, 2, 0, 2, 5, 1, 0, 3, 3, 4}) game.random.force(draw);
  EXPECT_EQ(FarmManager::CreateUnDuplicateRandom(0, 6), (std::vector<int>{2, 0, 5, 1, 3, 4}));
  EXPECT_EQ(game.random.forcedLeft(), 0u);
}

class FarmManagerWalk : public ::testing::Test {
 protected:
  FarmManagerWalk() {
    game.resources.add(
        "CSV/Pet.csv",
        "id,maxTime,cost,image,name_En,getItemNormal,getItemRare\n1,600,3000,Pet_Hen,Hen,100601,100602\n");
    game.resources.add("CSV/Inventory.csv", "id,name_En,image,kind,sellPrice\n100601,Egg,FA_Egg,farm,10\n");
    game.store.setString(savekey::Language, "En");
    game.store.setInt(savekey::Farm, 1);
    game.store.setInt(savekey::FarmPet(1), 1);
    game.scenes["Farm"] = [](engine::World& w) {
      auto& farm = object(w, "Managers").addComponent<FarmManager>();
      engine::GameObject& spot = object(w, "Pet0", nullptr, false);
      engine::GameObject& picture = object(w, "PetImage", &spot);
      farm.petSpot.emplace_back(&spot);
      farm.petImage.emplace_back(&picture);
      farm.petAni.emplace_back(&picture.addComponent<engine::Animator>());
    };
  }

  FarmManager& farm() { return *FarmManager::instance; }
  engine::GameObject& spot() { return *farm().petSpot[0]; }
  float facing() { return farm().petImage[0]->transform().localScale.x; }
  int aniStep() { return farm().petAni[0]->getInteger("AniStep"); }

  TownTestWorld game;
};

TEST_F(FarmManagerWalk, APetPausesThenWalksOneUnitRightInThreeSecondsThenTurnsBack) {
  // The one slot of this farm, then a pause of 3 s before the walk right and none before the walk back.
  for (const int draw : {0, 3, 0}) game.random.force(draw);
  game.open("Farm");
  game.frames(1);
  ASSERT_TRUE(spot().activeSelf());
  EXPECT_FLOAT_EQ(spot().transform().localPosition.x, -2.3f);
  EXPECT_FLOAT_EQ(spot().transform().localPosition.z, 90.0f);
  EXPECT_EQ(aniStep(), 1);

  game.run(2.9);
  EXPECT_FLOAT_EQ(spot().transform().localPosition.x, -2.3f) << "still pausing";
  game.run(0.2);
  EXPECT_EQ(aniStep(), 2);
  EXPECT_EQ(facing(), -1.0f) << "the picture mirrored to face right";
  EXPECT_NEAR(spot().transform().localPosition.x, -2.2f, 1e-4);

  game.run(2.75);
  EXPECT_NEAR(spot().transform().localPosition.x, -1.3f, 1e-4) << "ten steps of 0.1";
  EXPECT_EQ(facing(), -1.0f);
  game.run(0.4);
  EXPECT_EQ(facing(), 1.0f) << "turned back left";
  EXPECT_NEAR(spot().transform().localPosition.x, -1.4f, 1e-4);
  EXPECT_EQ(game.random.forcedLeft(), 0u);
}

}  // namespace
