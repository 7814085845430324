// The mine's ore draw: which rarity a roll picks at each bound, and what an ore is worth in
// today's kind, including an image two rows share (both rows count).

#include "Scripts/Mine/MineManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;

class MineDraw : public ::testing::Test {
 protected:
  MineDraw() {
    game.resources.add("CSV/Mine.csv", "id,type,icon\n1,Coin,icon_MineCoin\n2,Cash,icon_MineCash\n");
    // Two rows share "Ore_Twin": a dig of it is worth both.
    game.resources.add("CSV/MineReward.csv",
                       "image,name_En,rarity,Coin,Cash\n"
                       "Ore_Coal,Coal,normal,80,1\n"
                       "Ore_Iron,Iron,normal,120,2\n"
                       "Ore_Twin,Twin,rare,200,3\n"
                       "Ore_Twin,Twin Again,rare,50,4\n"
                       "Ore_Star,Star,epic,1500,30\n");
    game.store.setString(savekey::Language, "En");
    game.store.setInt(savekey::Ghost, 1);
    game.scenes["Mine"] = [](engine::World& w) {
      auto& mine = object(w, "Managers").addComponent<MineManager>();
      mine.btnList_Item.emplace_back(&object(w, "Spot").addComponent<engine::Button>());
      mine.imageOre = &object(w, "ImageOre").addComponent<engine::Image>();
    };
  }

  MineManager& mine() { return *MineManager::instance; }

  void dig(int roll, int entry) {
    game.random.force(roll);
    game.random.force(entry);
    mine().Btn_GetItem();
  }

  TownTestWorld game;
};

struct DrawCase {
  int roll;
  int entry;
  const char* image;
  int coinWorth;
};

TEST_F(MineDraw, EachRollPicksItsRarityAndTheOreAddsItsCoinWorth) {
  const DrawCase cases[] = {
      {0, 0, "Ore_Star", 1500},  // the one epic roll
      {1, 1, "Ore_Twin", 250},   // the first rare roll; the shared image adds both rows
      {39, 0, "Ore_Twin", 250},  // the last rare roll
      {40, 0, "Ore_Coal", 80},   // the first normal roll
      {69, 1, "Ore_Iron", 120},  // the last roll
  };
  for (const DrawCase& c : cases) {
    game.store.setInt(savekey::MineType, 1);
    game.open("Mine");
    game.frames(1);
    dig(c.roll, c.entry);
    EXPECT_EQ(mine().itemIcon, c.image) << "roll " << c.roll;
    EXPECT_EQ(mine().imageOre->sprite, std::string("Icon/Ore/I_") + c.image) << "roll " << c.roll;
    EXPECT_EQ(mine().itemCount, c.coinWorth) << "roll " << c.roll;
    EXPECT_EQ(game.random.forcedLeft(), 0u) << "roll " << c.roll;
  }
  EXPECT_EQ(MineManager::strList_ItemImage_Rare, (std::vector<std::string>{"Ore_Twin", "Ore_Twin"}));
}

TEST_F(MineDraw, ACashMineCountsTheCashColumnAndAnUnknownMineReadsAsTheCoinMine) {
  game.store.setInt(savekey::MineType, 2);
  game.open("Mine");
  game.frames(1);
  dig(5, 0);
  EXPECT_EQ(mine().strType, "Cash");
  EXPECT_EQ(mine().itemCount, 7);

  // A save edited to a mine the table lacks is read as the first row, and is paid in coins.
  game.store.setInt(savekey::MineType, 99);
  game.open("Mine");
  game.frames(1);
  dig(0, 0);
  EXPECT_EQ(mine().strType, "Coin");
  EXPECT_EQ(mine().itemCount, 1500);
}

}  // namespace
