// What a report does to the day's missions: every code is counted, offered or not; the ready
// mark lights only for an offered mission reaching its count and not yet collected; nothing is
// counted once the completion reward is taken. And a "FriendsRoom" mission's Go button opens the
// friends book over the scene instead of travelling.

#include "Scripts/Global/Progress/DailyMissionsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/DailyMissionList.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;

// One report of "TodayOrder": what is saved before it, and the count and mark expected after it.
struct ReportCase {
  const char* label;
  // Saved before the report of "TodayOrder" (mission 0, count 3).
  int countBefore;
  // Sets the mission's active slot, the flag that the daily reset would otherwise write.
  bool offered;
  bool collected;
  bool completeTaken;
  int countAfter;
  // Checked twice, on the icon and in the saved DailyMission_New.
  bool markLit;
};

// A small town scene with a two-row mission table: row 0 is an order mission with a target of 3,
// row 1 a friends' room visit.
class MissionReportTest : public ::testing::TestWithParam<ReportCase> {
 protected:
  MissionReportTest() {
    game.resources.add("CSV/DailyMissions.csv",
                       "openCode,subject_En,where,saveCode,count,type,reward\n"
                       "Order,Fill 3 orders,TownHall,TodayOrder,3,Cash,5\n"
                       "Pub,Visit a friend,FriendsRoom,TodayFriendsRoom,1,Cash,5\n");
    // Selects the subject_En column of the table above.
    game.store.setString(savekey::Language, "En");
    game.scenes["TownHall"] = [](engine::World& w) {
      object(w, "Managers").addComponent<UITouch>();
      engine::GameObject& root = object(w, "Missions");
      auto& missions = root.addComponent<DailyMissionsManager>();
      // After the completion reward, start returns before it sets this icon, so that case sees the
      // state given here.
      missions.iconCanReward = &object(w, "IconCanReward", &root, false);
      missions.panelDailyMission = &object(w, "Panel", &root);
      for (int p = 0; p < 2; ++p) {
        engine::GameObject& row = object(w, "Row" + std::to_string(p), missions.panelDailyMission.get());
        row.addComponent<DailyMissionList>();
        // List order matters: the manager tags each row with its position, which makes it show the
        // mission of the same number.
        missions.missionList.emplace_back(&row);
      }
    };
  }

  // Called after a test has filled the store, because the manager reads saved state as the scene
  // starts.
  void Open() {
    game.open("TownHall");
    game.frames(1);
  }

  TownTestWorld game;
};

TEST_P(MissionReportTest, CountsEveryReportAndLightsTheMarkOnlyForAMissionReady) {
  const ReportCase& c = GetParam();
  game.store.setInt(savekey::TodayOrder, c.countBefore);
  if (c.offered) game.store.setInt(savekey::DailyMissionActiveSlot(0), 1);
  if (c.collected) game.store.setInt(savekey::DailyMissionGetReward(0), 1);
  if (c.completeTaken) game.store.setInt(savekey::DailyMissionGetReward_Complete, 1);
  Open();
  DailyMissionsManager::instance->SaveDailyMission("TodayOrder");
  EXPECT_EQ(game.store.getInt(savekey::TodayOrder), c.countAfter);
  EXPECT_EQ(DailyMissionsManager::instance->iconCanReward->activeSelf(), c.markLit);
  EXPECT_EQ(game.store.getInt(savekey::DailyMission_New), c.markLit ? 1 : 0);
}

// Only the order count varies around the target of 3. In the fourth-report case no mark was saved
// beforehand, so it is this report that lights it: 4 is still at or past 3. The last case keeps
// its count at 2 because the report is dropped before counting.
INSTANTIATE_TEST_SUITE_P(Reports, MissionReportTest,
                         ::testing::Values(ReportCase{"second_of_three", 1, true, false, false, 2, false},
                                           ReportCase{"third_of_three", 2, true, false, false, 3, true},
                                           ReportCase{"fourth_keeps_the_mark", 3, true, false, false, 4, true},
                                           ReportCase{"not_offered_today", 2, false, false, false, 3, false},
                                           ReportCase{"already_collected", 2, true, true, false, 3, false},
                                           ReportCase{"after_the_completion_reward", 2, true, false, true, 2, false}),
                         testsupport::ByLabel{});

// A plain test on the parameterised fixture, so GetParam must not be used here. The table has no
// "TodayEgg" row, yet its counter must reach 1.
TEST_F(MissionReportTest, ACodeWithoutAMissionIsStillCounted) {
  Open();
  DailyMissionsManager::instance->SaveDailyMission("TodayEgg");
  EXPECT_EQ(game.store.getInt(savekey::TodayEgg), 1);
  EXPECT_FALSE(DailyMissionsManager::instance->iconCanReward->activeSelf());
}

TEST_F(MissionReportTest, AFriendsRoomMissionOpensTheFriendsBookOverTheScene) {
  int opened = 0;
  // The hook is static and this lambda refers to a local variable, so it is cleared at the end of
  // the test; a later call would otherwise touch a dead counter.
  DailyMissionsManager::openFriendsBook = [&opened] { ++opened; };
  // Without its slot set, row 1 would stay hidden when the window opens and would not fill itself.
  game.store.setInt(savekey::DailyMissionActiveSlot(1), 1);
  Open();
  DailyMissionsManager::instance->Btn_OpenDailyMissions();
  auto* row = DailyMissionsManager::instance->missionList[1]->getComponent<DailyMissionList>();
  ASSERT_NE(row, nullptr);
  row->Btn_Go();
  game.frames(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(DailyMissionsManager::instance->panelDailyMission->activeSelf());
  // The scene is unchanged, so "FriendsRoom" was not treated as a scene to load.
  EXPECT_EQ(game.world->activeSceneName(), "TownHall");
  DailyMissionsManager::openFriendsBook = nullptr;
}

}  // namespace
