// Day, night and rain by the device clock. A wrong edge shows a night sky at 19:59 or a day one
// at 06:59; a draw per scene instead of per hour would flicker the rain between two places.

#include "Scripts/Global/Presentation/WeatherManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Presentation/NightInsideManager.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

// One time of day and whether it counts as night. The hour alone decides; the minutes place each
// case right at the edge of its hour.
struct ClockCase {
  const char* label;
  int hour;
  int minute;
  bool night;
};

// Builds an outdoor scene that works out the night and a room that shows it, both on the same
// clock and store.
class WeatherNight : public ::testing::TestWithParam<ClockCase> {
 protected:
  WeatherNight() {
    game.scenes["Outside"] = [](engine::World& w) {
      engine::GameObject& sky = towntest::object(w, "Sky");
      engine::GameObject& night = towntest::object(w, "Night", &sky, false);
      sky.addComponent<WeatherManager>().weather_Night = &night;
    };
    game.scenes["Inside"] = [](engine::World& w) {
      engine::GameObject& room = towntest::object(w, "Room");
      engine::GameObject& dark = towntest::object(w, "Dark", &room, false);
      room.addComponent<NightInsideManager>().imageNight = &dark;
    };
  }
  TownTestWorld game;
};

TEST_P(WeatherNight, FollowsTheLocalHour) {
  engine::LocalDateTime t;
  t.year = 2024;
  t.month = 3;
  t.day = 5;
  t.hour = GetParam().hour;
  t.minute = GetParam().minute;
  game.clock.set(t);

  // The outdoor sky is settled while the scene wakes, so it is checked without running a frame. It
  // is also opened first because the room has no WeatherManager of its own to save the night flag.
  game.open("Outside");
  EXPECT_EQ(game.world->findPath("Sky/Night")->activeSelf(), GetParam().night);
  EXPECT_EQ(game.store.getInt(savekey::WeatherNight), GetParam().night ? 1 : 0);

  game.open("Inside");
  game.frames(1);
  EXPECT_EQ(game.world->findPath("Room/Dark")->activeSelf(), GetParam().night);
}

// Both edges are tested from each side. With nightTime at 19, hour 19 is still day because 19 > 19
// is false, and 20 is night; hour 6 is night because 6 < 7, and 7 is day.
INSTANTIATE_TEST_SUITE_P(Edges, WeatherNight,
                         ::testing::Values(ClockCase{"LastMinuteOfDay", 19, 59, false},
                                           ClockCase{"NightFalls", 20, 0, true}, ClockCase{"Midnight", 0, 0, true},
                                           ClockCase{"LastMinuteOfNight", 6, 59, true},
                                           ClockCase{"Morning", 7, 0, false}, ClockCase{"Noon", 12, 0, false}),
                         testsupport::ByLabel());

class WeatherRain : public ::testing::Test {
 protected:
  WeatherRain() {
    game.scenes["Outside"] = [](engine::World& w) {
      engine::GameObject& sky = towntest::object(w, "Sky");
      auto& weather = sky.addComponent<WeatherManager>();
      weather.weather_Rain = &towntest::object(w, "Rain", &sky, false);
      weather.weather_RainBg = &towntest::object(w, "RainBg", &sky, false);
    };
  }
  // The date stays fixed, since a stored draw is matched by its hour alone.
  void at(int hour, int minute) {
    engine::LocalDateTime t;
    t.year = 2024;
    t.month = 3;
    t.day = 5;
    t.hour = hour;
    t.minute = minute;
    game.clock.set(t);
  }
  // Also checks that the rain and its background are switched together, whichever way the draw
  // went.
  bool raining() {
    const bool rain = game.world->findPath("Sky/Rain")->activeSelf();
    EXPECT_EQ(game.world->findPath("Sky/RainBg")->activeSelf(), rain);
    return rain;
  }
  TownTestWorld game;
};

TEST_F(WeatherRain, IsDrawnOncePerClockHour) {
  at(10, 5);
  // A draw of 0 out of 0 to 4 means rain. The new save has no hour yet, which reads 0 and differs
  // from 10, so the first opening draws.
  game.random.force(0);
  game.open("Outside");
  EXPECT_TRUE(raining());
  EXPECT_EQ(game.store.getInt(savekey::ExitHour), 10);

  // Another scene in the same hour draws nothing and shows the same rain.
  at(10, 59);
  game.open("Outside");
  EXPECT_TRUE(raining());
  EXPECT_EQ(game.random.forcedLeft(), 0u);

  // One minute later the hour 11 no longer matches the saved 10, so a new draw is made; 3 is not
  // 0, so the sky is dry.
  at(11, 0);
  game.random.force(3);
  game.open("Outside");
  EXPECT_FALSE(raining());
  EXPECT_EQ(game.store.getInt(savekey::WeatherRain), 3);
  EXPECT_EQ(game.store.getInt(savekey::ExitHour), 11);
}

TEST_F(WeatherRain, AFreshSaveJustAfterMidnightKeepsTheMissingDrawWhichIsRain) {
  // Hour 0 equals the missing saved hour, which reads 0, so no draw is made and the forced 4 stays
  // unused. The missing weather value also reads 0, which means rain.
  at(0, 30);
  game.random.force(4);
  game.open("Outside");
  EXPECT_TRUE(raining());
  EXPECT_EQ(game.random.forcedLeft(), 1u);
}

}  // namespace
