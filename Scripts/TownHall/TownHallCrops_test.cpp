// The town-hall field differs from its twin where a player notices: it waits for its level,
// harvests with one tap into the bag, ripens for good by an ad, and runs its countdown last.

#include "Scripts/TownHall/TownHallCrops.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "engine/services/LocalTime.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;
using towntest::text;

constexpr int kHour = 3600;

class TownHallCropsTest : public ::testing::Test {
 protected:
  TownHallCropsTest() {
    game.resources.add("CSV/Inventory.csv",
                       "id,name_En,image,kind,sellPrice\n100501,Mini Pumpkin,FD_MiniPumpkin,crop,5\n");
    game.resources.add("CSV/OpenMap.csv",
                       "lv,saveCode,where,message_En\n2,UnlockFishing,none,none\n"
                       "2,UnlockCrops02,TownHall,Open\n");
    game.store.setString(savekey::Language, "En");
    // One hour of growth. start() reads it into maxTime once, so a test that wants another value
    // must store it before OpenHall().
    game.store.setInt(savekey::MaxTime("Crops02"), kHour);
    // The scene has no PutIntoBagManager and no UsingMagicManager; the field checks for both
    // before use, so harvest and magic run without them.
    game.scenes["TownHall"] = [](engine::World& w) {
      engine::GameObject& managers = object(w, "Managers");
      managers.addComponent<UITouch>();
      managers.addComponent<InventoryManager>();
      managers.addComponent<AudioManager>();
      engine::GameObject& root = object(w, "Field");
      auto& field = root.addComponent<TownHallCrops>();
      // The order matters: the index is the stage number, 0 for bare, 1 for growing and 2 for
      // ripe, and StageShown() returns it.
      for (const char* stage : {"Bare", "Growing", "Ripe"}) field.crops.emplace_back(&object(w, stage, &root));
      field.btn_OpenUsingMagic = &object(w, "Magic", &root);
      field.imageEffect = &object(w, "Effect", &root);
      field.btnGetCrops = &object(w, "Harvest", &root);
      field.imageTimer = &object(w, "Timer", &root);
      field.textTimer = &text(w, "TimerText", field.imageTimer.get());
      field.imageCropsCount = &object(w, "Count", &root);
      field.textCropsCount = &text(w, "CountText", field.imageCropsCount.get());
      field.uiTownHall = &object(w, "UI");
      field.mainCam = &object(w, "Camera");
      field.witchMagic = &object(w, "Witch", &root);
      field.hamsterScene01 = &object(w, "Hamster01", &root);
      field.hamsterScene02 = &object(w, "Hamster02", &root);
    };
  }

  // The extra frame lets start() run, which is where the field chooses its state from the store.
  void OpenHall() {
    game.open("TownHall");
    game.frames(1);
  }

  static TownHallCrops& field() { return *TownHallCrops::instance; }
  // Returns the first active stage, or -1 if none is shown.
  static int StageShown() {
    for (std::size_t i = 0; i < field().crops.size(); ++i) {
      if (field().crops[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }

  TownTestWorld game;
};

// The first two flags are what the save holds, the other two what the player should then see. The
// stage is an index into crops.
struct StartCase {
  const char* label;
  bool unlocked;
  bool opened;
  bool magicButton;
  int stage;
};

class TownHallCropsStart : public TownHallCropsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TownHallCropsStart, WaitsForItsLevelThenForItsMagic) {
  const StartCase& c = GetParam();
  game.store.setInt(savekey::UnlockCrops02, c.unlocked ? 1 : 0);
  game.store.setInt(savekey::Crops02, c.opened ? 1 : 0);
  OpenHall();
  EXPECT_EQ(field().btn_OpenUsingMagic->activeSelf(), c.magicButton);
  EXPECT_EQ(StageShown(), c.stage);
  // The harvest button goes with the ripe stage alone. No case stores a stamp, so the woken field
  // is ripe and the timer stays hidden in all three.
  EXPECT_EQ(field().btnGetCrops->activeSelf(), c.stage == 2);
  EXPECT_FALSE(field().imageTimer->activeSelf());
  EXPECT_FALSE(field().imageCropsCount->activeSelf());
  EXPECT_EQ(field().openLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(States, TownHallCropsStart,
                         ::testing::Values(StartCase{"BelowItsLevel", false, false, false, 0},
                                           StartCase{"UnlockedAwaitsTheMagic", true, false, true, 0},
                                           StartCase{"OpenedNeverHarvestedIsRipe", true, true, false, 2}),
                         testsupport::ByLabel{});

TEST_F(TownHallCropsTest, OneTapPutsTwentyPumpkinsInTheBagWithAFloatingCount) {
  game.store.setInt(savekey::UnlockCrops02, 1);
  game.store.setInt(savekey::Crops02, 1);
  OpenHall();
  EXPECT_EQ(field().textCropsCount->text, "20");
  EXPECT_EQ(field().textCropsCount->outlineWidth, 0.5f);
  // The handler is called directly, and the checks up to the run below see the state it leaves
  // without another frame.
  field().GetCrops();
  EXPECT_EQ(game.store.getInt(savekey::MyInventoryCount(100501)), 20);
  EXPECT_EQ(game.store.getInt(savekey::MyCollection(100501)), 1);
  EXPECT_EQ(StageShown(), 1);
  // This text comes from the Timer() call inside GetCrops(), not from the poll.
  EXPECT_EQ(field().textTimer->text, "59M 59S");
  EXPECT_TRUE(TownHallCrops::timerActive);
  EXPECT_TRUE(field().imageCropsCount->activeSelf());
  EXPECT_FALSE(UITouch::boolUIOn) << "no panel, no gate";
  // The floating count stays for one second, so 1.1 is just past its end.
  game.run(1.1);
  EXPECT_FALSE(field().imageCropsCount->activeSelf());
}

// The town-hall field runs its countdown after showing the growing crop.
TEST_F(TownHallCropsTest, WithNoGrowthTimeTheHarvestedFieldIsRipeAtOnce) {
  game.store.setInt(savekey::UnlockCrops02, 1);
  game.store.setInt(savekey::Crops02, 1);
  game.store.setInt(savekey::MaxTime("Crops02"), 0);
  OpenHall();
  // With a maxTime of 0 the final Timer() call finds the time already up and replaces the growing
  // crop that Harvest_Wait() has just shown. The poll must be off as well.
  field().GetCrops();
  EXPECT_EQ(StageShown(), 2);
  EXPECT_FALSE(TownHallCrops::timerActive);
}

TEST_F(TownHallCropsTest, RipenedByTheAdItStaysRipeAtLaterVisitsUntilHarvested) {
  game.store.setInt(savekey::UnlockCrops02, 1);
  game.store.setInt(savekey::Crops02, 1);
  // The crop is one minute into its hour, so it is still growing when the hall opens. Without the
  // deletion below, the second visit would find this stamp and show the growing crop again.
  game.store.setString(savekey::ResetTime("Crops02"), engine::formatStamp(engine::addSeconds(game.clock.now(), -60)));
  OpenHall();
  ASSERT_EQ(StageShown(), 1);
  // What the ad's payout does.
  field().Harvest_Complete();
  game.store.deleteKey(savekey::ResetTime("Crops02"));
  EXPECT_EQ(StageShown(), 2);
  EXPECT_FALSE(TownHallCrops::timerActive);
  // The second visit builds a new field, so its ripeness can come only from the missing stamp and
  // not from the earlier Harvest_Complete() call.
  OpenHall();
  EXPECT_EQ(StageShown(), 2);
}

TEST_F(TownHallCropsTest, LeftWhileGrowingAndBackAfterTheGrowthTimeItIsRipe) {
  game.store.setInt(savekey::UnlockCrops02, 1);
  game.store.setInt(savekey::Crops02, 1);
  OpenHall();
  field().GetCrops();
  // A scene with no field in it, so nothing polls the countdown while the clock jumps. The saved
  // stamp alone must make the crop ripe at the return, after exactly the full 3600 seconds.
  game.scenes["Elsewhere"] = [](engine::World& w) { object(w, "Nothing"); };
  game.open("Elsewhere");
  game.clock.jump(kHour);
  OpenHall();
  EXPECT_EQ(StageShown(), 2);
}

TEST_F(TownHallCropsTest, TheMagicHidesTheHallWhileItPlaysAndOpensTheFieldAtOnce) {
  game.store.setInt(savekey::UnlockCrops02, 1);
  OpenHall();
  field().OpenUsingMagic();
  // Checked before any time passes: the flag must be saved by the tap itself, not at the end of
  // the show.
  EXPECT_EQ(game.store.getInt(savekey::Crops02), 1);
  EXPECT_FALSE(field().uiTownHall->activeSelf());
  EXPECT_FALSE(field().mainCam->activeSelf());
  EXPECT_TRUE(UITouch::boolUIOn);
  // The stages take 4, 1 and 1 seconds, so at 6.1 the crop has just turned ripe while the hall is
  // still hidden.
  game.run(6.1);
  EXPECT_EQ(StageShown(), 2);
  EXPECT_TRUE(field().hamsterScene02->activeSelf());
  // Long enough to pass the closing time that follows the ripe stage, after which the menus, the
  // camera and touch input are back.
  game.run(5.0);
  EXPECT_TRUE(field().uiTownHall->activeSelf());
  EXPECT_TRUE(field().mainCam->activeSelf());
  EXPECT_FALSE(field().witchMagic->activeSelf());
  EXPECT_FALSE(UITouch::boolUIOn);
  EXPECT_TRUE(field().btnGetCrops->activeSelf());
}

}  // namespace
