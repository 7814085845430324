// The town map. What scripts cannot see is checked here: a new place's pop-up animation must run
// once in the game's life and rest on every later opening, the you-are-here marker follows the
// row's id rather than its position, and the mine of the day keeps its 80/10/10 odds.

#include "Scripts/Global/Town/TownMapManager.h"

#include <gtest/gtest.h>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "tests/support/CaseNames.h"
#include "tests/support/TownTestWorld.h"

namespace {

// Row 0 plus rows 1 to 8, so that the mine's row, mineNum = 8, exists.
constexpr int kPlaces = 9;

// Builds a small town for each test: a language, two tables and a scene holding the map, opened
// and run for one frame. The language and tables go in before the scene opens, because awake() and
// start() read them.
class TownMapTest : public ::testing::Test {
 protected:
  TownMapTest() {
    game.store.setString(savekey::Language, "En");
    // Row 0 is the place this scene is; its marker is the one at id 4. Row 8 is the mine.
    std::string places = "id,name_En,openCode,tutorialCode,saveTutorialCode,sceneName\n4,Here,Home,Home,Home,Yard\n";
    for (int i = 1; i < kPlaces; ++i) {
      const std::string n = std::to_string(i);
      // Row 4 takes id 0 in exchange for row 0's id 4, so ids stay unique and differ from
      // positions there. The open code doubles as the tutorial code: setting Open5 both unlocks
      // place 5 and makes its attention mark possible.
      places += std::to_string(i == 4 ? 0 : i) + ",Place" + n + ",Open" + n + ",Open" + n + ",Tried" + n + ",Scene" +
                n + "\n";
    }
    game.resources.add("CSV/Navigation.csv", places);
    game.resources.add("CSV/Mine.csv", "id,type,icon\n11,Coin,icon_Coin\n12,Cash,icon_Cash\n13,Toy,icon_Toy\n");
    game.scenes["Yard"] = [](engine::World& w) {
      using namespace towntest;
      engine::GameObject& root = object(w, "Map");
      root.addComponent<UITouch>();
      auto& map = root.addComponent<TownMapManager>();
      engine::GameObject& panel = object(w, "Panel", &root);
      map.panelTownMap = &panel;
      // Each list gets one entry per place, so an index means the same place in all of them.
      for (int i = 0; i < kPlaces; ++i) {
        engine::Button& place = button(w, "Place", &panel, true);
        map.btnList_Map.emplace_back(&place);
        map.textList_MapName.emplace_back(&text(w, "Name", &place.gameObject()));
        map.iconList_Attention.emplace_back(&object(w, "Attention", &place.gameObject(), false));
        map.iconList_Navigation.emplace_back(&object(w, "Here", &place.gameObject(), false));
      }
      map.panelMine = &object(w, "Mine", &root, false);
      map.imageTodayType_OnMap = &object(w, "Badge", &root, false);
      map.iconTodayType_OnMap = &object(w, "BadgeIcon", &root).addComponent<engine::Image>();
    };
    game.open("Yard");
    // One frame lets start() load the rows; without them an opening would have no places to show.
    game.frames(1);
  }

  TownMapManager& map() { return *game.world->findPath("Map")->getComponent<TownMapManager>(); }
  engine::GameObject& place(int i) { return map().btnList_Map[static_cast<std::size_t>(i)]->gameObject(); }

  TownTestWorld game;
};

TEST_F(TownMapTest, ANewPlacePopsUpHalfASecondAfterTheFirstOpeningOnly) {
  game.store.setInt(savekey::Flag("Open2"), 1);
  map().BtnOpenMap();
  EXPECT_FALSE(place(2).activeSelf());
  // The flag is already saved while the button is still hidden.
  EXPECT_EQ(game.store.getInt(savekey::MapBtnAni(2)), 1);
  // Thirty frames make the half second: after 29 the place is still hidden, and the next one shows
  // it.
  game.frames(29);
  EXPECT_FALSE(place(2).activeSelf());
  game.frames(1);
  EXPECT_TRUE(place(2).activeSelf());
  EXPECT_TRUE(towntest::animating(place(2)));

  // The second opening finds the flag set, so the place shows at once with its animation at rest.
  map().BtnCloseMap();
  map().BtnOpenMap();
  EXPECT_TRUE(place(2).activeSelf());
  EXPECT_FALSE(towntest::animating(place(2)));
  // A locked place never pops up and keeps no flag.
  EXPECT_EQ(game.store.getInt(savekey::MapBtnAni(3)), 0);
  EXPECT_TRUE(place(3).activeSelf());
}

TEST_F(TownMapTest, YouAreHereFollowsTheRowsIdNotItsPosition) {
  map().BtnOpenMap();
  for (int i = 0; i < kPlaces; ++i) {
    // The scene is Yard, which is row 0 with id 4, so a marker chosen by position would light 0
    // and fail here.
    EXPECT_EQ(map().iconList_Navigation[static_cast<std::size_t>(i)]->activeSelf(), i == 4) << "marker " << i;
  }
}

// Covers three states: open and untried gives a mark, a flag of 2 gives none, and open but already
// tried gives none. Places 1, 2 and 5 are used because no timer or store check shares their marks.
TEST_F(TownMapTest, ATryOutMarkNeedsItsFlagAtExactlyOne) {
  game.store.setInt(savekey::Flag("Open1"), 1);
  game.store.setInt(savekey::Flag("Open2"), 2);
  game.store.setInt(savekey::Flag("Open5"), 1);
  game.store.setInt(savekey::Flag("Tried5"), 1);
  map().BtnOpenMap();
  EXPECT_TRUE(map().iconList_Attention[1]->activeSelf());
  EXPECT_FALSE(map().iconList_Attention[2]->activeSelf());
  EXPECT_FALSE(map().iconList_Attention[5]->activeSelf());
}

// A forced roll and the mine id it must save, as listed in the fixture's mine table, where 13 is
// row 2.
struct MineDraw {
  const char* label;
  int roll;
  int type;
};

class TownMapMineDraw : public TownMapTest, public ::testing::WithParamInterface<MineDraw> {};

TEST_P(TownMapMineDraw, TakesRowZeroFourDaysInFive) {
  game.store.setInt(savekey::UnlockMine, 1);
  game.random.force(GetParam().roll);
  map().BtnOpenMap();
  EXPECT_EQ(game.store.getInt(savekey::MineType), GetParam().type);
  EXPECT_EQ(game.store.getInt(savekey::MineResetDay), 1);
}

// Both ends of each band are tried, so a boundary moved by one roll fails a case.
INSTANTIATE_TEST_SUITE_P(Odds, TownMapMineDraw,
                         ::testing::Values(MineDraw{"Lowest", 0, 13}, MineDraw{"LastOfRowTwo", 9, 13},
                                           MineDraw{"FirstOfRowOne", 10, 12}, MineDraw{"LastOfRowOne", 19, 12},
                                           MineDraw{"FirstOfRowZero", 20, 11}, MineDraw{"Highest", 99, 11}),
                         testsupport::ByLabel());

TEST_F(TownMapTest, TheMineBadgeShowsTodaysIconOnceTheGhostIsFreed) {
  game.store.setInt(savekey::UnlockMine, 1);
  game.store.setInt(savekey::Ghost, 1);
  // A roll of 15 falls in the 10 to 19 band, which is row 1, the Cash mine.
  game.random.force(15);
  map().BtnOpenMap();
  EXPECT_TRUE(map().imageTodayType_OnMap->activeSelf());
  EXPECT_EQ(map().iconTodayType_OnMap->sprite, "icon/icon_Cash");
}

}  // namespace
