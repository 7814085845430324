// The witch's field is the first income of a new game. A field that reads its countdown wrong
// stays green for ever or ripens early; a harvest that pays the wrong bonus is felt at once.

#include "Scripts/WitchFarm/CropsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "engine/services/LocalTime.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;
using towntest::text;

constexpr int kTwoHours = 7200;

// Holds a save and a farm scene for the tests to adjust. The constructor only registers the scene
// builder and OpenFarm() opens it, so whatever a test saves in between is there when the field's
// start() reads it.
class CropsTest : public ::testing::Test {
 protected:
  CropsTest() {
    // The ids match the text constants of CropsManager; the panel texts checked below are put
    // together from these words.
    game.resources.add("CSV/SystemMessage.csv",
                       "id,message_En\n201,OK\n207,Collect\n301,Coins\n803,Harvest time!\n804,level bonus\n");
    game.store.setString(savekey::Language, "En");
    game.store.setInt(savekey::MyLevel, 1);
    game.store.setInt(savekey::MaxTime("Crops01"), kTwoHours);
    // The scene has no WitchFarmManager, RewardManager or MenuManager. The field's null checks
    // pass over them, which leaves the field, its texts and the coins under test.
    game.scenes["WitchFarm"] = [](engine::World& w) {
      engine::GameObject& managers = object(w, "Managers");
      managers.addComponent<UITouch>();
      managers.addComponent<SystemTextManager>();
      object(w, "Money").addComponent<MyMoneyManager>();
      engine::GameObject& root = object(w, "Field");
      auto& field = root.addComponent<CropsManager>();
      // Pushed in stage order, so StageShown() gives 0, 1 or 2 for bare, growing or ripe.
      for (const char* stage : {"Bare", "Growing", "Ripe"}) field.crops.emplace_back(&object(w, stage, &root));
      field.btn_CropsLocked = &object(w, "Locked", &root);
      field.effectCrops = &object(w, "Effect", &root);
      field.btnGetCrops = &object(w, "Harvest", &root);
      field.imageTimer = &object(w, "Timer", &root);
      field.textTimer = &text(w, "TimerText", field.imageTimer.get());
      field.witch_Magic_Crops = &object(w, "Witch", &root);
      field.hamsterScene01 = &object(w, "Hamster01", &root);
      field.hamsterScene02 = &object(w, "Hamster02", &root);
      engine::GameObject& panel = object(w, "Panel", &root);
      field.panelGetGrops = &panel;
      field.textMessage = &text(w, "Message", &panel);
      field.textReward01 = &text(w, "Reward01", &panel);
      field.textReward02 = &text(w, "Reward02", &panel);
      field.textConfirm = &text(w, "Confirm", &panel);
      field.textConfirmAds = &text(w, "ConfirmAds", &panel);
      field.btnConfirm_Ads = &object(w, "DoubleConfirm", &panel);
    };
  }

  // A growth under way for `elapsed` seconds (negative: the clock now stands before its start).
  void StampGrowth(int elapsed) {
    // 7197 elapsed of 7200 puts the start far enough back to leave three seconds.
    game.store.setString(savekey::ResetTime("Crops01"),
                         engine::formatStamp(engine::addSeconds(game.clock.now(), -elapsed)));
  }

  // The one frame lets start() run before a test looks. Opening a second time builds the scene
  // anew from the same save.
  void OpenFarm() {
    game.open("WitchFarm");
    game.frames(1);
  }

  static CropsManager& field() { return *CropsManager::instance; }
  // Returns the lowest active stage, or -1 when none shows.
  static int StageShown() {
    for (std::size_t i = 0; i < field().crops.size(); ++i) {
      if (field().crops[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
  }
  int coins() const { return game.store.getInt(savekey::MyCoin); }

  TownTestWorld game;
};

// One saved state and the picture expected from it. The fields elapsed and stamp fill the same
// save key in two ways; with neither, the field was never harvested.
struct StartCase {
  const char* label;
  bool opened;
  std::optional<int> elapsed;  // none: no stamp saved
  const char* stamp;           // a stamp saved as is, when not null
  int maxTime;
  int stage;
  const char* timerText;  // the timer shows only while growing
};

class CropsStart : public CropsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CropsStart, TheFieldShowsItsStateWhenTheSceneStarts) {
  const StartCase& c = GetParam();
  game.store.setInt(savekey::Crops01, c.opened ? 1 : 0);
  game.store.setInt(savekey::MaxTime("Crops01"), c.maxTime);
  if (c.elapsed) StampGrowth(*c.elapsed);
  if (c.stamp) game.store.setString(savekey::ResetTime("Crops01"), c.stamp);
  OpenFarm();
  EXPECT_EQ(StageShown(), c.stage);
  EXPECT_EQ(field().btn_CropsLocked->activeSelf(), !c.opened);
  // Button, timer and polling flag have to follow the stage: a ripe crop without its button could
  // not be harvested, and a growing one without the flag would not ripen.
  EXPECT_EQ(field().btnGetCrops->activeSelf(), c.stage == 2);
  EXPECT_EQ(field().imageTimer->activeSelf(), c.stage == 1);
  EXPECT_EQ(field().timerActive, c.stage == 1);
  if (c.stage == 1) {
    EXPECT_EQ(field().textTimer->text, c.timerText);
  }
  EXPECT_FALSE(field().panelGetGrops->activeSelf());
  EXPECT_FALSE(field().btnConfirm_Ads->activeSelf());
}

// With 10 of 7200 seconds gone, 7190 remain, which reads 1H 59M once the 50 seconds are dropped.
// The text runs just under the plain difference: three seconds left reads 2S, and a clock set back
// an hour, 7200 + 3600 = 10,800 seconds, reads 2H 59M and not 3H. One second left already counts
// as ripe, and a length of 0 is over after any elapsed time.
INSTANTIATE_TEST_SUITE_P(
    States, CropsStart,
    ::testing::Values(StartCase{"Locked", false, std::nullopt, nullptr, kTwoHours, 0, ""},
                      StartCase{"LockedWhateverTheStamp", false, 10, nullptr, kTwoHours, 0, ""},
                      StartCase{"OpenedNeverHarvestedIsRipe", true, std::nullopt, nullptr, kTwoHours, 2, ""},
                      StartCase{"AnUnreadableStampIsRipe", true, std::nullopt, "12/31/2023 9:00 AM", kTwoHours, 2, ""},
                      StartCase{"TenSecondsIntoTwoHours", true, 10, nullptr, kTwoHours, 1, "1H 59M"},
                      StartCase{"ThreeSecondsLeft", true, kTwoHours - 3, nullptr, kTwoHours, 1, "2S"},
                      StartCase{"OneSecondLeftRipensAtOnce", true, kTwoHours - 1, nullptr, kTwoHours, 2, ""},
                      StartCase{"LongAgo", true, 100000, nullptr, kTwoHours, 2, ""},
                      StartCase{"ClockSetBackAnHour", true, -3600, nullptr, kTwoHours, 1, "2H 59M"},
                      StartCase{"NoLengthCopiedYet", true, 5, nullptr, 0, 2, ""}),
    testsupport::ByLabel{});

// Two seconds left reads 1S. The crop is still green after 0.9 seconds; at 1.1 less than one
// second remains, and the polling alone ripens it without the scene being opened again.
TEST_F(CropsTest, AGrowingFieldRipensAtTheFixedStepWhenUnderASecondIsLeft) {
  game.store.setInt(savekey::Crops01, 1);
  StampGrowth(kTwoHours - 2);
  OpenFarm();
  EXPECT_EQ(field().textTimer->text, "1S");
  game.run(0.9);
  EXPECT_EQ(StageShown(), 1);
  game.run(0.2);
  EXPECT_EQ(StageShown(), 2);
  EXPECT_TRUE(field().btnGetCrops->activeSelf());
  EXPECT_FALSE(field().timerActive);
}

// The coins field is the whole payment. The bonus text stays undoubled in the doubled case,
// because the panel shows the plain bonus.
struct HarvestCase {
  const char* label;
  int level;
  bool doubled;
  int coins;
  const char* bonusText;
};

class CropsHarvest : public CropsTest, public ::testing::WithParamInterface<HarvestCase> {};

// No stamp is saved, so the opened field starts ripe and can be harvested at once.
TEST_P(CropsHarvest, PaysTheBaseAndTheLevelBonusAndStartsTheNextGrowth) {
  const HarvestCase& c = GetParam();
  game.store.setInt(savekey::Crops01, 1);
  game.store.setInt(savekey::MyLevel, c.level);
  OpenFarm();
  field().GetCrops();
  EXPECT_TRUE(field().panelGetGrops->activeSelf());
  EXPECT_TRUE(UITouch::boolUIOn);
  EXPECT_EQ(field().textMessage->text, "Harvest time!");
  EXPECT_EQ(field().textConfirm->text, "OK");
  EXPECT_EQ(field().textConfirmAds->text, "Collect x2");
  EXPECT_EQ(field().textReward01->text, "2,000 Coins");
  EXPECT_EQ(field().textReward02->text,
            std::string("+ ") + c.bonusText + " Coins<color=#7D6251> (level bonus)</color>");

  // Read after the panel has opened, so the difference below comes from the confirm handler alone.
  const int before = coins();
  if (c.doubled) {
    field().Btn_Confirm_GetReward_Ads();
  } else {
    field().Btn_Confirm_GetReward();
  }
  EXPECT_EQ(coins(), before + c.coins);
  EXPECT_FALSE(field().panelGetGrops->activeSelf());
  EXPECT_FALSE(UITouch::boolUIOn);
  EXPECT_EQ(StageShown(), 1);
  EXPECT_FALSE(field().btnGetCrops->activeSelf()) << "one payment per ripe crop";
  // The new growth has to count from the harvest itself. With nothing elapsed yet the timer
  // already reads just under the full two hours.
  EXPECT_EQ(game.store.getString(savekey::ResetTime("Crops01")), "2024-01-01 12:00:00");
  EXPECT_EQ(field().textTimer->text, "1H 59M");
}

// At 50 coins a level, level 200 is the first to reach 10,000; level 250 would give 12,500 and is
// cut. Adding the base of 2000 makes 12,000, or 24,000 doubled.
INSTANTIATE_TEST_SUITE_P(Levels, CropsHarvest,
                         ::testing::Values(HarvestCase{"Level1", 1, false, 2050, "50"},
                                           HarvestCase{"Level10", 10, false, 2500, "500"},
                                           HarvestCase{"Level200ReachesTheCap", 200, false, 12000, "10,000"},
                                           HarvestCase{"Level250StaysAtTheCap", 250, false, 12000, "10,000"},
                                           HarvestCase{"DoubledAfterTheCap", 250, true, 24000, "10,000"}),
                         testsupport::ByLabel{});

// The witch's field starts its countdown before it shows the growing crop.
TEST_F(CropsTest, WithNoGrowthTimeTheHarvestedFieldGrowsUntilTheNextFixedStep) {
  // A length of 0 makes Timer() ripen the crop inside Harvest(), and Harvest_Wait() then puts it
  // back to growing. Swapping those two calls would leave stage 2 here and fail the test.
  game.store.setInt(savekey::Crops01, 1);
  game.store.setInt(savekey::MaxTime("Crops01"), 0);
  OpenFarm();
  field().GetCrops();
  field().Btn_Confirm_GetReward();
  EXPECT_EQ(StageShown(), 1);
  EXPECT_TRUE(field().timerActive);
  game.frames(2);
  EXPECT_EQ(StageShown(), 2);
}

// The flag is checked before any time passes, since it has to be saved ahead of the show. The
// later checks sit 0.1 seconds past each step: effect at 4, growing at 5, ripe at 6. The last run
// covers the closing wait.
TEST_F(CropsTest, TheMagicOpensTheFieldForGoodAtItsFirstMomentAndLeavesItRipe) {
  OpenFarm();
  field().OpenUsingMagic();
  EXPECT_EQ(game.store.getInt(savekey::Crops01), 1);
  EXPECT_FALSE(field().btn_CropsLocked->activeSelf());
  EXPECT_TRUE(field().witch_Magic_Crops->activeSelf());
  game.run(4.1);
  EXPECT_TRUE(field().effectCrops->activeSelf());
  EXPECT_EQ(StageShown(), 0);
  game.run(1.0);
  EXPECT_EQ(StageShown(), 1);
  game.run(1.0);
  EXPECT_EQ(StageShown(), 2);
  EXPECT_TRUE(field().hamsterScene02->activeSelf());
  game.run(5.0);
  EXPECT_FALSE(field().effectCrops->activeSelf());
  EXPECT_FALSE(field().witch_Magic_Crops->activeSelf());
}

// Two seconds in, the effect has not begun, yet the flag is saved and no stamp exists. The second
// start therefore goes straight to ripe and hides the witch again.
TEST_F(CropsTest, LeftInTheMiddleOfTheMagicTheFieldComesBackOpenAndRipe) {
  OpenFarm();
  field().OpenUsingMagic();
  game.run(2.0);
  OpenFarm();
  EXPECT_EQ(StageShown(), 2);
  EXPECT_FALSE(field().btn_CropsLocked->activeSelf());
  EXPECT_FALSE(field().witch_Magic_Crops->activeSelf());
}

}  // namespace
