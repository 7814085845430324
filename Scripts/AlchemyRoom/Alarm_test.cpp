// The witch pot's attention mark and the ad that finishes a brew early. The mark looks only at
// the clock, never at the pot's step: a brew the ad finished lights it only once its whole day
// has passed, and a pot whose piece was taken lights none. The ad's finish leaves the brew's
// stamp as it was.

#include "Scripts/AlchemyRoom/Alarm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/AlchemyRoom/AlchemyBookManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "engine/services/LocalTime.h"
#include "tests/support/TownTestWorld.h"

namespace {

using towntest::object;

constexpr int kBrewSeconds = 86400;

struct AlarmCase {
  const char* name;
  int potStep;
  // Seconds since the brew's stamp; nothing for a stamp that is not a time.
  std::optional<int> elapsed;
  bool lit;
};

class AlarmTest : public ::testing::Test {
 protected:
  AlarmTest() {
    game.store.setString(savekey::Language, "En");
    game.resources.add("CSV/Furniture.csv",
                       "id,image,name_En,alchemy,animation\n202001,WI_Alchemy_MagicMirror,Mirror,1,none\n");
    game.store.setInt(savekey::MaxTime("WitchPot"), kBrewSeconds);
    game.scenes["Farm"] = [](engine::World& w) {
      engine::GameObject& door = object(w, "Door");
      door.addComponent<Alarm>().iconAttention = &object(w, "IconAttention", &door);
    };
  }

  void BrewStarted(int step, std::optional<int> secondsAgo) {
    game.store.setInt(savekey::WitchPotActive, step);
    game.store.setString(savekey::ResetTime("WitchPot"),
                         secondsAgo ? engine::formatStamp(engine::addSeconds(game.clock.now(), -*secondsAgo))
                                    : std::string("the day before"));
  }

  bool lit() { return game.world->findComponent<Alarm>(true)->iconAttention->activeSelf(); }

  TownTestWorld game;
};

class AlarmCases : public AlarmTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(AlarmCases, LightsOnceTheWholeBrewTimeHasPassed) {
  const AlarmCase& c = GetParam();
  BrewStarted(c.potStep, c.elapsed);
  game.open("Farm");
  game.frames(1);
  EXPECT_EQ(lit(), c.lit);
}

INSTANTIATE_TEST_SUITE_P(Brews, AlarmCases,
                         ::testing::Values(AlarmCase{"BrewingWithASecondLeft", 1, kBrewSeconds - 1, false},
                                           AlarmCase{"BrewingForTheWholeDay", 1, kBrewSeconds, true},
                                           AlarmCase{"FinishedByAnAdAnHourIn", 2, 3600, false},
                                           AlarmCase{"FinishedByAnAdADayAgo", 2, kBrewSeconds + 60, true},
                                           AlarmCase{"PieceTakenLongAgo", 0, 3 * kBrewSeconds, false},
                                           AlarmCase{"ClockSetBackBeforeTheStamp", 1, -600, false},
                                           AlarmCase{"StampThatIsNotATime", 1, std::nullopt, true}),
                         [](const ::testing::TestParamInfo<AlarmCase>& info) { return std::string(info.param.name); });

TEST_F(AlarmTest, KeepsWatchingTheClockWhileTheBrewRuns) {
  BrewStarted(1, kBrewSeconds - 2);
  game.open("Farm");
  game.frames(1);
  EXPECT_FALSE(lit());
  game.run(2.0);
  EXPECT_TRUE(lit());
}

TEST_F(AlarmTest, TheAdFinishesTheBrewAndLeavesItsStamp) {
  game.scenes["AlchemyRoom"] = [](engine::World& w) {
    engine::GameObject& room = object(w, "Room");
    auto& pot = room.addComponent<AlchemyBookManager>();
    pot.imageTimer = &object(w, "ImageTimer", &room);
    pot.btnGetFurniture = &object(w, "BtnGetFurniture", &room, false);
  };
  BrewStarted(1, 3600);
  const std::string stamp = game.store.getString(savekey::ResetTime("WitchPot"));
  game.open("AlchemyRoom");
  game.frames(1);
  AlchemyBookManager& pot = *AlchemyBookManager::instance;
  ASSERT_TRUE(pot.timerActive);

  pot.CompleteMaking();
  EXPECT_EQ(game.store.getInt(savekey::WitchPotActive), 2);
  EXPECT_FALSE(pot.timerActive);
  EXPECT_FALSE(pot.imageTimer->activeSelf());
  EXPECT_TRUE(pot.btnGetFurniture->activeSelf());
  EXPECT_EQ(game.store.getString(savekey::ResetTime("WitchPot")), stamp);
}

}  // namespace
