// The friendship level rule: a level off by one pays the wrong cash, shows a stop as takeable
// too early, or gives the top-level furniture a level short.

#include "Scripts/Global/Town/FriendshipLevel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps of 0, 2, 3 and 3 points: level 1 from 0, level 2 from 2, level 3 from 5; the last step
// only sizes the top level's gauge, so the total stops at 5.
const std::vector<int> kSteps = {0, 2, 3, 3};

TEST(FriendshipLevel, LevelIsTheNumberOfRunningSumsReached) {
  const std::vector<int> sums = RunningSums(kSteps);
  ASSERT_EQ(sums, (std::vector<int>{0, 2, 5, 8}));
  struct Case {
    int total;
    int level;
    int withinLevel;
  };
  const Case cases[] = {
      {0, 1, 0},  // a friend just met
      {1, 1, 1},  // one short of the first step
      {2, 2, 0},  // the step reached exactly
      {4, 2, 2},  // one short of level 3
      {5, 3, 0},  // the top
  };
  for (const Case& c : cases) {
    const int level = LevelOf(c.total, sums);
    EXPECT_EQ(level, c.level) << "total " << c.total;
    EXPECT_EQ(c.total - sums[static_cast<std::size_t>(level - 1)], c.withinLevel) << "total " << c.total;
  }
}

TEST(FriendshipLevel, TheTotalStopsWhereTheTopLevelBegins) {
  EXPECT_EQ(MaxExpOf(kSteps), 5);
  EXPECT_EQ(LevelOf(MaxExpOf(kSteps), RunningSums(kSteps)), 3);
  // A table without a second row has no level to climb to.
  EXPECT_EQ(MaxExpOf({0}), 0);
  EXPECT_EQ(MaxExpOf({}), 0);
}

TEST(FriendshipLevel, GaugeFillsInProportionAndStaysEmptyWithoutAStep) {
  EXPECT_FLOAT_EQ(GaugeWidth(120.0f, 3, 0), 0.0f);
  EXPECT_FLOAT_EQ(GaugeWidth(120.0f, 3, 2), 80.0f);
  EXPECT_FLOAT_EQ(GaugeWidth(140.0f, 14, 14), 140.0f);
  // A table with a zero step where a level needs points: no division by nothing.
  EXPECT_FLOAT_EQ(GaugeWidth(120.0f, 0, 0), 0.0f);
}

}  // namespace
