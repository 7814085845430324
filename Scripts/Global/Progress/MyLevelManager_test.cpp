// Levels: a level-up must happen once per gain with the rest kept, switch on exactly its level's
// unlocks, and pay its window's reward exactly once, even when the game is closed in between.

#include "Scripts/Global/Progress/MyLevelManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

constexpr const char* kLevelText = "MainMenu/UIMenu/LevelBadge/Badge/TextMyLevel";
constexpr const char* kExpText = "MainMenu/UIMenu/LevelBadge/GageBg/TextMyExp";
constexpr const char* kGage = "MainMenu/UIMenu/LevelBadge/GageBg/ImageGage";
constexpr const char* kPanel = "MainMenu/PanelLevelUp";
constexpr const char* kCoinItem = "MainMenu/PanelLevelUp/Window/RewardItems/RewardCoin";
constexpr const char* kCashItem = "MainMenu/PanelLevelUp/Window/RewardItems/RewardCash";
constexpr const char* kConfirm = "MainMenu/PanelLevelUp/Window/Buttons/BtnConfirm";
constexpr const char* kGo = "MainMenu/PanelLevelUp/Window/Buttons/BtnGo";
constexpr const char* kNotice = "MainMenu/PanelLevelUp/Window/TextNotice";

class MyLevelTest : public ::testing::Test {
 protected:
  void startAt(int level, int exp) {
    game.store.setInt(savekey::MyLevel, level);
    game.store.setInt(savekey::MyExp, exp);
    game.launch();
  }
  MyLevelManager& level() { return *MyLevelManager::instance; }
  float gageWidth() { return game.object(kGage).rect()->sizeDelta.x; }

  MainScreenTestWorld game;
};

TEST_F(MyLevelTest, AGainLevelsUpAtMostOnceAndKeepsTheRest) {
  struct Case {
    int level, exp, gain;
    int newLevel, newExp;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {1, 40, 10, 2, 6, "6/58"},
      {1, 0, 43, 1, 43, "43/44"},
      {1, 0, 44, 2, 0, "0/58"},
      // Far more than one level's worth: one level now, the rest carried to the next gain.
      {1, 0, 200, 2, 156, "156/58"},
      {2, 156, 0, 3, 98, "98/72"},
  };
  for (const Case& c : cases) {
    startAt(c.level, c.exp);
    level().AddExp(c.gain);
    EXPECT_EQ(game.store.getInt(savekey::MyLevel), c.newLevel) << c.level << "+" << c.gain;
    EXPECT_EQ(game.store.getInt(savekey::MyExp), c.newExp) << c.level << "+" << c.gain;
    EXPECT_EQ(game.text(kLevelText), std::to_string(c.newLevel));
    EXPECT_EQ(game.text(kExpText), c.shown);
  }
}

TEST_F(MyLevelTest, TheGaugeFollowsTheExperienceButNeverLeavesItsFrame) {
  startAt(2, 29);
  EXPECT_FLOAT_EQ(gageWidth(), 68.0f);
  startAt(1, 0);
  level().AddExp(200);
  EXPECT_FLOAT_EQ(gageWidth(), 136.0f);
}

// Level and experience are 32-bit in the save: a gain at the bounds stops there.
TEST_F(MyLevelTest, LevelAndExperienceStopAtTheirBounds) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  startAt(kMax, kMax - 10);
  level().AddExp(kMax);
  EXPECT_EQ(game.store.getInt(savekey::MyLevel), kMax);
  EXPECT_GE(game.store.getInt(savekey::MyExp), 0);
  EXPECT_EQ(MyLevelManager::MaxExpOf(kMax), kMax);
}

TEST_F(MyLevelTest, ALevelUpSetsEveryFlagOfTheNewLevelAndOwesTheWindow) {
  startAt(12, 0);
  level().AddExp(MyLevelManager::MaxExpOf(12));
  EXPECT_EQ(game.store.getInt(savekey::UnlockMine), 1);
  EXPECT_EQ(game.store.getInt(savekey::UnlockGhost), 1);
  EXPECT_EQ(game.store.getInt(savekey::UnlockAlchemyRoom), 0);
  EXPECT_TRUE(MyLevelManager::boolLevelUp);
  EXPECT_EQ(game.store.getInt(savekey::LevelUpPending), 1);
  // Owed, but not shown: the reward window in front of it opens it.
  game.run(1.0);
  EXPECT_FALSE(game.shown(kPanel));
}

TEST_F(MyLevelTest, TheWindowRevealsItsRewardsPaysThenOffersTheNewPlace) {
  startAt(1, 40);
  level().AddExp(10);
  level().OpenLevelUpReward();
  EXPECT_FALSE(MyLevelManager::boolLevelUp);
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_EQ(game.object("MyMoney").getComponent<engine::Canvas>()->sortingOrder, 11);
  EXPECT_TRUE(game.shown(kPanel));
  EXPECT_EQ(game.text("MainMenu/PanelLevelUp/Window/TextTitle"), "Level Up!");
  EXPECT_EQ(game.text(kCoinItem + std::string("/TextRewardCoin")), "x 1000");
  EXPECT_EQ(game.text(kCashItem + std::string("/TextRewardCash")), "x 10");
  EXPECT_NE(game.text(kNotice).find("Town Hall"), std::string::npos);
  for (const char* hidden : {kCoinItem, kCashItem, kConfirm, kGo}) EXPECT_FALSE(game.shown(hidden)) << hidden;

  game.run(0.75);  // 0.5 s, then one item every 0.15 s
  EXPECT_TRUE(game.shown(kCoinItem));
  EXPECT_FALSE(game.shown(kCashItem));
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 10000);
  game.run(0.1);
  EXPECT_TRUE(game.shown(kCashItem));
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11000);
  EXPECT_EQ(game.store.getInt(savekey::MyCash), 110);
  EXPECT_FALSE(game.store.hasKey(savekey::LevelUpPending));
  EXPECT_FALSE(game.shown(kConfirm));

  game.run(0.5);
  EXPECT_TRUE(game.shown(kConfirm));
  EXPECT_TRUE(game.shown(kGo));
  game.run(0.3);
  EXPECT_EQ(game.audio.clipCount("success"), 1u);
  EXPECT_EQ(game.audio.clipCount("cat"), 1u);

  EXPECT_TRUE(game.tap(kConfirm));
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_FALSE(UITouch::boolUIOn);
  EXPECT_EQ(game.object("MyMoney").getComponent<engine::Canvas>()->sortingOrder, 0);
}

// A level whose last `OpenMap` row leads nowhere, and a level with no rows at all.
TEST_F(MyLevelTest, TheGoButtonStaysHiddenWhenTheLevelOpensNoPlace) {
  struct Case {
    int level;
    bool notice;
  };
  for (const Case& c : std::vector<Case>{{12, true}, {8, false}}) {
    startAt(c.level, 0);
    level().AddExp(MyLevelManager::MaxExpOf(c.level));
    level().OpenLevelUpReward();
    game.run(1.5);
    EXPECT_TRUE(game.shown(kConfirm)) << c.level;
    EXPECT_FALSE(game.shown(kGo)) << c.level;
    EXPECT_EQ(game.text(kNotice).empty(), !c.notice) << c.level;
  }
}

TEST_F(MyLevelTest, GoChangesToTheNewPlaceWithTheWindowStillUp) {
  startAt(1, 40);
  level().AddExp(10);
  level().OpenLevelUpReward();
  game.run(1.5);
  EXPECT_TRUE(game.tap(kGo));
  EXPECT_TRUE(game.shown(kPanel));
  game.run(0.4);
  EXPECT_EQ(game.world->activeSceneName(), "TownHall");
}

// Closing the game between the level-up and its window: the level and the unlocks are saved,
// and so is the debt. The next start opens the window and pays it, once.
TEST_F(MyLevelTest, ALevelUpOwedAcrossARelaunchIsPaidOnceAtTheNextStart) {
  startAt(1, 40);
  level().AddExp(10);
  game.relaunch();
  EXPECT_EQ(game.store.getInt(savekey::MyLevel), 2);
  EXPECT_EQ(game.store.getInt(savekey::UnlockCrops02), 1);
  EXPECT_TRUE(game.shown(kPanel));
  game.run(1.5);
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11000);
  EXPECT_EQ(game.store.getInt(savekey::MyCash), 110);
  EXPECT_TRUE(game.shown(kGo));

  game.relaunch();
  game.run(1.5);
  EXPECT_FALSE(game.shown(kPanel));
  EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11000);
}

TEST_F(MyLevelTest, AWindowClosedBeforeItPaidOpensAgainAndOneClosedAfterDoesNot) {
  struct Case {
    double closedAfter;
    bool opensAgain;
  };
  for (const Case& c : std::vector<Case>{{0.3, true}, {0.7, true}, {1.0, false}}) {
    startAt(1, 40);
    game.store.setInt(savekey::MyCoin, 10000);
    level().AddExp(10);
    level().OpenLevelUpReward();
    game.run(c.closedAfter);
    game.relaunch();
    EXPECT_EQ(game.shown(kPanel), c.opensAgain) << c.closedAfter;
    game.run(1.5);
    EXPECT_EQ(game.store.getInt(savekey::MyCoin), 11000) << c.closedAfter;
  }
}

// The title covers the room at the first start of a process: the owed window waits for it, and
// opens as the title's start button shows the room again.
TEST_F(MyLevelTest, AnOwedWindowWaitsUntilTheTitleIsGone) {
  game.store.setInt(savekey::LevelUpPending, 1);
  game.store.setInt(savekey::MyLevel, 2);
  game.titleMode = true;
  game.launch();
  game.run(1.0);
  EXPECT_FALSE(game.shown(kPanel));
  TitleManager::boolTitleMode = false;
  game.object("MainMenu").setActive(false);
  game.object("MainMenu").setActive(true);
  EXPECT_TRUE(game.shown(kPanel));
}

}  // namespace
