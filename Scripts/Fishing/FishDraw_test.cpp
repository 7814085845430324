/*
 * Checks the two catch rules as plain functions, with no scene or save: the rolls on either side
 * of each rarity limit, and the choice of a normal fish against a made-up bag.
 */
#include "Scripts/Fishing/FishDraw.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(FishDrawTest, RollsSplitOneEpicSeventyNineRareTheRestNormal) {
  struct Case {
    int draw;
    FishRarity rarity;
  };
  const Case cases[] = {
      {0, FishRarity::Epic},    {1, FishRarity::Rare},      {79, FishRarity::Rare},
      {80, FishRarity::Normal}, {2999, FishRarity::Normal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RarityOfFishDraw(c.draw), c.rarity) << "roll " << c.draw;
  }
}

// The pond's normal fish in table order, and what the bag holds of each before the catch.
TEST(FishDrawTest, NormalCatchIsTheLastFishHeldFewerThanTwice) {
  const std::vector<int> ids = {301, 302, 303, 304};
  struct Case {
    std::string what;
    std::map<int, int> held;
    std::size_t drawn;
    std::size_t caught;
  };
  // `drawn` and `caught` are positions in `ids`, not fish ids. In the third case 301 and 303 are
  // both short, so position 2 wins over the drawn 1.
  const Case cases[] = {
      {"a new player gets the table's last fish first", {}, 0, 3},
      {"one fish held once, the others twice", {{301, 2}, {302, 1}, {303, 2}, {304, 2}}, 3, 1},
      {"two short: the later one in the table", {{301, 0}, {302, 2}, {303, 1}, {304, 5}}, 1, 2},
      {"every fish held twice: the draw stands", {{301, 2}, {302, 2}, {303, 3}, {304, 2}}, 1, 1},
  };
  for (const Case& c : cases) {
    const auto held = [&c](int id) {
      // A fish missing from the map counts as held 0 times, which lets the empty map stand for a
      // new player.
      const auto it = c.held.find(id);
      return it == c.held.end() ? 0 : it->second;
    };
    EXPECT_EQ(SteerNormalFish(ids, c.drawn, held), c.caught) << c.what;
  }
}

}  // namespace
