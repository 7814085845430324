// Achievements: levels written once at the first start, targets that grow with each claim from a
// counter that is never spent, a gauge held inside its frame and the badge that tells a claim
// is waiting.

#include "Scripts/Global/Progress/AchievementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/AchievementList.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "tests/support/MainScreenTestWorld.h"

namespace {

// The `Achievement` table's second row counts filled orders in steps of 10 and pays 20 cash.
constexpr std::size_t kOrderRow = 1;
// Object path of the mark on the menu button, used to ask whether it is shown while the window is
// open or closed.
constexpr const char* kBadge = "MainMenu/UIMenu/SideColumn/btnAchievement/IconCanReward";

// Each test gets its own game world and store; values put in the store before launch() play the
// part of an earlier session's save.
class AchievementTest : public ::testing::Test {
 protected:
  // Valid only after launch(), because the manager's instance has to be live by then.
  AchievementManager& achievements() { return *AchievementManager::instance; }
  // Row object i shows table row i, so one index serves both the table and the window. at() throws
  // on an index past the list instead of reading beyond it.
  AchievementList& row(std::size_t i) { return *achievements().achievementList.at(i)->getComponent<AchievementList>(); }
  // A failed ASSERT in this void helper ends only the helper; the calling test carries on.
  void open() { ASSERT_TRUE(game.tap("MainMenu/UIMenu/SideColumn/btnAchievement")); }
  // Returns whether the tap went through, so a test can also assert that a claim is refused.
  bool claim(std::size_t i) { return engine::tapButton(*row(i).btnConfirm); }

  MainScreenTestWorld game;
};

TEST_F(AchievementTest, TheFirstStartPutsEveryAchievementAtLevelOne) {
  // A level saved before the first start must survive it: Fishing stays 4 while Order, with no
  // saved level, is filled in with 1.
  game.store.setInt(savekey::AchieveLevel("Fishing"), 4);
  game.launch();
  EXPECT_EQ(game.store.getInt(savekey::AchievementReset), 1);
  EXPECT_EQ(game.store.getInt(savekey::AchieveLevel("Order")), 1);
  EXPECT_EQ(game.store.getInt(savekey::AchieveLevel("Fishing")), 4);
  // One row object per table row, which the pairing by index depends on.
  EXPECT_EQ(achievements().achievementList.size(), CSVReader::Read("CSV/Achievement").size());

  open();
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_EQ(game.text("MainMenu/PanelAchievement/Window/TextTitle"), "Achievements");
  AchievementList& orders = row(kOrderRow);
  EXPECT_EQ(orders.textComment->text, "Order Helper <color=#7D6251><size=22>/ Orders filled</size></color>");
  // Level 1 gives a target of 10 x 1.
  EXPECT_EQ(orders.textGage->text, "0 / 10");
  EXPECT_EQ(orders.textReward->text, "20");
  EXPECT_EQ(orders.textConfirm->text, "Collect");
  EXPECT_FALSE(orders.btnConfirm->interactable);
  EXPECT_EQ(orders.btnConfirm->image->sprite, "UI/btn_Confirm_Inactive_Short");
  // With 0 of 10 filled, the tap itself must be refused, not only drawn as inactive.
  EXPECT_FALSE(claim(kOrderRow));
}

// The counter stays at 25: each claim raises the target by one step until it is out of reach.
TEST_F(AchievementTest, ALargeCounterAllowsSeveralClaimsInARow) {
  // Enough for targets 10 and 20 but not for 30, so exactly two claims go through.
  game.store.setInt(savekey::AchievementCount("Order"), 25);
  game.launch();
  open();
  AchievementList& orders = row(kOrderRow);
  EXPECT_EQ(orders.btnConfirm->image->sprite, "UI/btn_Confirm_Active_Short");

  ASSERT_TRUE(claim(kOrderRow));
  // The claim pays 20, which takes the cash from 100 to 120; the second one below brings it to
  // 140.
  EXPECT_EQ(game.store.getInt(savekey::MyCash), 120);
  EXPECT_TRUE(game.shown("RewardWindow/PanelReward"));
  EXPECT_EQ(game.text("RewardWindow/PanelReward/Window/TextRewardName"), "20 Moonstones");
  EXPECT_EQ(game.store.getInt(savekey::AchieveLevel("Order")), 2);
  // The window is not reopened between claims, so the row has to refresh itself. The target is now
  // 10 x 2 = 20, and 25 still covers it.
  EXPECT_EQ(orders.textGage->text, "25 / 20");
  EXPECT_TRUE(orders.btnConfirm->interactable);
  RewardManager::instance->CloseReward();
  // The achievements window under the reward still holds the gate.
  EXPECT_TRUE(UITouch::boolUIOn);

  ASSERT_TRUE(claim(kOrderRow));
  RewardManager::instance->CloseReward();
  EXPECT_EQ(game.store.getInt(savekey::AchieveLevel("Order")), 3);
  EXPECT_EQ(game.store.getInt(savekey::AchievementCount("Order")), 25);
  EXPECT_EQ(game.store.getInt(savekey::MyCash), 140);
  // At level 3 the target is 30, so the same 25 no longer suffices and the button goes inactive.
  EXPECT_EQ(orders.textGage->text, "25 / 30");
  EXPECT_FALSE(orders.btnConfirm->interactable);
  EXPECT_EQ(orders.btnConfirm->image->sprite, "UI/btn_Confirm_Inactive_Short");
  EXPECT_FALSE(game.shown(kBadge));
}

TEST_F(AchievementTest, TheGaugeFillsWithTheCounterButNeverPastItsFrame) {
  struct Case {
    int orders;
    float width;
  };
  // With a step of 10 and a full width of 600, 5 orders give 5 / 10 x 600 = 300. 1000 orders would
  // give 60000 and are held at 600. Nothing is claimed, so the target stays 10 through all four
  // launches.
  for (const Case& c : std::vector<Case>{{0, 0.0f}, {5, 300.0f}, {10, 600.0f}, {1000, 600.0f}}) {
    game.store.setInt(savekey::AchievementCount("Order"), c.orders);
    game.launch();
    open();
    EXPECT_FLOAT_EQ(row(kOrderRow).imageGage->gameObject().rect()->sizeDelta.x, c.width) << c.orders;
    EXPECT_FLOAT_EQ(row(kOrderRow).imageGage->gameObject().rect()->sizeDelta.y, 30.0f) << c.orders;
  }
}

TEST_F(AchievementTest, TheMenuBadgeShowsHalfASecondInWhenAClaimWaits) {
  game.store.setInt(savekey::AchievementCount("Order"), 10);
  game.launch();
  // The first check comes after 0.5 seconds: at 0.4 the badge is still dark, at 0.6 it has been
  // lit.
  game.run(0.4);
  EXPECT_FALSE(game.shown(kBadge));
  game.run(0.2);
  EXPECT_TRUE(game.shown(kBadge));

  open();
  ASSERT_TRUE(game.tap("MainMenu/PanelAchievement/Window/BtnClose"));
  EXPECT_FALSE(game.shown("MainMenu/PanelAchievement"));
  EXPECT_FALSE(UITouch::boolUIOn);
  // Closing puts the badge out even though the claim was not taken and the counter still stands at
  // 10 of 10.
  EXPECT_FALSE(game.shown(kBadge));
}

TEST_F(AchievementTest, ADeedCountsOneOnItsCounter) {
  game.launch();
  // The name picks the counter, so two Attend deeds and one Order deed must not mix.
  achievements().AddAchievementCount("Attend");
  achievements().AddAchievementCount("Attend");
  achievements().AddAchievementCount("Order");
  EXPECT_EQ(game.store.getInt(savekey::AchievementCount("Attend")), 2);
  EXPECT_EQ(game.store.getInt(savekey::AchievementCount("Order")), 1);
}

}  // namespace
