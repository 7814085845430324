// The money display: a balance that is saved but shown wrong, a count-up that never lands on the
// total, or a display stuck under a popup all mislead the player about what they own.

#include "Scripts/Global/Progress/MyMoneyManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

constexpr const char* kCoinText = "MyMoney/Bar/Coin/TextMyCoin";
constexpr const char* kCashText = "MyMoney/Bar/Cash/TextMyCash";
constexpr const char* kCoinEffect = "MyMoney/Bar/Coin/Effect_Coin";
constexpr const char* kCashEffect = "MyMoney/Bar/Cash/Effect_Cash";

int shownAmount(const std::string& text) {
  std::string digits;
  for (char c : text) {
    if (c != ',') digits += c;
  }
  return std::stoi(digits);
}

class MyMoneyTest : public ::testing::Test {
 protected:
  MyMoneyTest() { game.launch(); }

  MyMoneyManager& money() { return *MyMoneyManager::instance; }
  std::uint64_t sparkles(const char* effect) {
    return game.object(effect).getComponent<engine::Animator>()->restarts();
  }

  MainScreenTestWorld game;
};

TEST_F(MyMoneyTest, ArrivingCoinsCountUpFromTheOldToTheNewTotalInAboutASecond) {
  EXPECT_EQ(game.text(kCoinText), "10,000");
  const auto sparklesBefore = sparkles(kCoinEffect);
  money().AddMoney("Coin", 1500);
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11500);
  EXPECT_EQ(sparkles(kCoinEffect), sparklesBefore + 1);
  EXPECT_EQ(game.audio.clipCount("coin"), 1u);

  // Every frame shows a larger grouped amount, still short of the total until the second is up.
  std::vector<int> seen = {shownAmount(game.text(kCoinText))};
  for (int frame = 0; frame < 54; ++frame) {
    game.frames(1);
    seen.push_back(shownAmount(game.text(kCoinText)));
  }
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "frame " << i;
  EXPECT_GT(seen.front(), 10000);
  EXPECT_LT(seen.back(), 11500);
  EXPECT_EQ(game.text(kCoinText).find(','), 2u);

  game.run(0.2);
  EXPECT_EQ(game.text(kCoinText), "11,500");
  EXPECT_EQ(game.text(kCashText), "100");
}

TEST_F(MyMoneyTest, AddingNothingStillSparklesAndSoundsAndShowsTheBalanceAtOnce) {
  const auto sparklesBefore = sparkles(kCashEffect);
  money().AddMoney("Cash", 0);
  EXPECT_EQ(game.text(kCashText), "100");
  EXPECT_EQ(sparkles(kCashEffect), sparklesBefore + 1);
  EXPECT_EQ(game.audio.clipCount("coin"), 1u);
}

// A second payment during the first count-up: the label ends on the grand total.
TEST_F(MyMoneyTest, OverlappingCountUpsEndOnTheLastTotal) {
  money().AddMoney("Coin", 1000);
  game.run(0.5);
  money().AddMoney("Coin", 500);
  game.run(1.5);
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11500);
  EXPECT_EQ(game.text(kCoinText), "11,500");
}

TEST_F(MyMoneyTest, AChargeShowsAtOnceWithoutSparkleOrSound) {
  const auto sparklesBefore = sparkles(kCoinEffect);
  money().LoseMoney("Coin", 2500);
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 7500);
  EXPECT_EQ(game.text(kCoinText), "7,500");
  EXPECT_EQ(sparkles(kCoinEffect), sparklesBefore);
  EXPECT_EQ(game.audio.clipCount("coin"), 0u);
}

// While the title hides the display, money may still arrive: showing it again brings it up to date.
TEST_F(MyMoneyTest, ShowingTheDisplayAgainRefreshesTheNumbers) {
  money().MyMoney_Hide();
  EXPECT_FALSE(game.shown(kCoinText));
  money().AddMoney("Coin", 250);
  money().AddMoney("Cash", 5);
  game.run(1.5);
  money().MyMoney_Show();
  EXPECT_EQ(game.text(kCoinText), "10,250");
  EXPECT_EQ(game.text(kCashText), "105");
  EXPECT_FALSE(game.shown(kCoinEffect));
}

// A balance is a 32-bit integer in the save: at its bounds a gain or a charge stops there
// instead of wrapping round.
TEST_F(MyMoneyTest, BalancesStopAtTheirBounds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t balance;
    int change;
    std::int32_t expected;
  };
  for (const Case c :
       {Case{2147483000, 1000, kMax}, Case{kMax, 1, kMax}, Case{kMax, -5, kMax - 5}, Case{-2147483000, -1000, kMin}}) {
    game.store.setInt(savekey::MyCoin, c.balance);
    money().AddMoney("Coin", c.change);
    EXPECT_EQ(game.store.getInt(savekey::MyCoin), c.expected) << c.balance << " + " << c.change;
    game.store.setInt(savekey::MyCash, c.balance);
    money().LoseMoney("Cash", -c.change);
    EXPECT_EQ(game.store.getInt(savekey::MyCash), c.expected) << c.balance << " - " << -c.change;
  }
  game.run(1.5);
  EXPECT_EQ(game.text(kCashText), "-2,147,483,648");
}

TEST_F(MyMoneyTest, TheDisplayRisesAbovePopupsAndComesBackDown) {
  const engine::Canvas& layer = *game.object("MyMoney").getComponent<engine::Canvas>();
  money().MyMoneySortingOrderUp();
  EXPECT_EQ(layer.sortingOrder, 11);
  money().MyMoneySortingOrderDown();
  EXPECT_EQ(layer.sortingOrder, 0);
}

}  // namespace
