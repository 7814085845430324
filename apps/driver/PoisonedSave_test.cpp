// A save whose values the content does not know, played on the shipped game: one row per family
// of keys the game reads. Each starts the game with the damaged value, reaches the witch's room
// and then the place that reads the key, and must pass there with the new game's value in its
// stead and one warning that names the key. An intact save warns of nothing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "apps/driver/Script.h"
#include "apps/driver/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "tests/support/CaseNames.h"

namespace driver {
namespace {

// A player on an English device, level 1, who has met the elder; the town hall's order cycle
// started an hour ago, so the board shows what the save holds instead of drawing a new cycle.
constexpr const char* kIntactSave = R"(language en
clock 2024-03-05 12:00:00
store str saveLanguage "En"
store str saveExitGameDate "2024-03-05"
store int saveExitDay 5
store int saveUnlockFishing 1
store int saveMyLevel 1
store int saveMyCoin 10000
store int saveNpcDialogueElder 1
store str saveOrderResetTime "2024-03-05 11:00:00"
store int saveOrderId0 1
store str saveOrderNpcName0 "Lari"
store str saveOrderNpcIcon0 "Lari"
store int saveOrderId1 2
store str saveOrderNpcName1 "Town Elder"
store str saveOrderNpcIcon1 "Elder"
store int saveFreeOrderId 1
store str saveFreeOrderNpcName "Ken"
store str saveFreeOrderNpcIcon "Ken"
)";

constexpr const char* kToTheRoom = R"(start
wait 5.2
expect scene WitchRoom
tap TitleManager.Btn_StartGame
)";

constexpr const char* kToTheBoard = R"(tap TownMapManager.BtnOpenMap
wait 0.5
tap TownMapManager.btnList_Map[3]
wait 0.35
expect scene TownHall
tap OrderManager.BtnOpenOrderBoard
expect visible OrderManager.panelOrderBoard
)";

constexpr const char* kToTheWitchFarm = R"(tap MySceneManager.GoToWitchFarm
wait 0.35
expect scene WitchFarm
)";

// The mine is open and freed, and today's mine was drawn; the map shows its badge. The day's
// draw stands as saved (the same day never draws again); an unknown one shows as the common
// mine.
constexpr const char* kMineOpen = R"(store int saveUnlockMine 1
store int saveGhost 1
store int saveMineResetDay 1
)";

struct Poison {
  const char* label;
  std::string damage;  // store lines after the intact save's, before the start
  std::string reach;   // taps from the room to the place that reads the key, with its checks
  const char* key;     // the key the warning must name
};

// Failures name the row, not its bytes.
void PrintTo(const Poison& c, std::ostream* os) { *os << c.label; }

struct Played {
  PlayResult result;
  std::string output;
  std::vector<std::string> warnings;
};

Played play(const std::string& text) {
  Played p;
  const engine::LogSink previous = engine::setLogSink([&p](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) p.warnings.emplace_back(line);
  });
  ParseResult parsed = parseScript(text, "poisoned.play");
  EXPECT_EQ(parsed.error, "");
  PlayOptions options;
  options.resourcesDir = MOONPURR_RESOURCES_DIR;
  std::ostringstream out;
  {
    ScriptPlayer player(options, out);
    p.result = player.play(parsed.commands);
  }
  engine::setLogSink(previous);
  p.output = out.str();
  return p;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

class PoisonedSaveTest : public ::testing::TestWithParam<Poison> {};

TEST_P(PoisonedSaveTest, TheGameGoesOnWithTheNewGamesValueAndNamesTheKey) {
  const Poison& c = GetParam();
  const Played p = play(kIntactSave + c.damage + kToTheRoom + c.reach);
  EXPECT_TRUE(p.result.ok()) << p.output;
  EXPECT_GT(p.result.passed, 0) << p.output;
  int naming = 0;
  for (const std::string& line : p.warnings) {
    if (line.find(c.key) != std::string::npos) ++naming;
  }
  // Mended at the first read: the readers after it see the new game's value and stay quiet.
  EXPECT_EQ(naming, 1) << "warnings:\n" << joined(p.warnings) << p.output;
}

INSTANTIATE_TEST_SUITE_P(
    Families, PoisonedSaveTest,
    ::testing::Values(
        // The tester's flipped byte: the room, the map's place names and the board's texts are
        // read in the device's language.
        Poison{"language_flipped_byte", "store str saveLanguage \"Dn\"\n",
               std::string("expect key saveLanguage == \"En\"\n") + kToTheBoard +
                   "expect text OrderManager.textSendInventoryTitle == \"Fresh Fish, Please\"\n",
               "saveLanguage"},
        Poison{"language_korean_device", "store str saveLanguage \"Dn\"\nlanguage ko\n",
               "expect key saveLanguage == \"Ko\"\ntap TownMapManager.BtnOpenMap\n"
               "expect text TownMapManager.textList_MapName[3] == \"마을 회관\"\n",
               "saveLanguage"},
        Poison{"language_written_as_number", "store int saveLanguage 2\n", "expect key saveLanguage == \"En\"\n",
               "saveLanguage"},
        Poison{"mine_type_unknown", std::string(kMineOpen) + "store int saveMineType 9\n",
               "tap TownMapManager.BtnOpenMap\nexpect key saveMineType == 9\n"
               "expect image TownMapManager.iconTodayType_OnMap == \"icon/icon_MineCoin\"\n"
               "expect image TownMapManager.iconTodayType_OnMineWindow == \"icon/icon_MineCoin\"\n",
               "saveMineType"},
        // An unknown order reads as none drawn: the slot draws an open one and shows its goods.
        Poison{"order_id_unknown", "store int saveOrderId0 999\n",
               std::string(kToTheBoard) + "expect visible OrderList01.imageList_order[0]\n", "saveOrderId0"},
        Poison{"order_id_negative", "store int saveOrderId1 -7\n",
               std::string(kToTheBoard) + "expect visible OrderList02.imageList_order[0]\n", "saveOrderId1"},
        // Order 1 is the only free order open at level 1.
        Poison{"free_order_id_unknown", "store int saveFreeOrderId 4040\n",
               std::string(kToTheBoard) + "expect key saveFreeOrderId == 1\n" +
                   "expect text OrderManager.textSendInventoryTitle == \"Fresh Fish, Please\"\n",
               "saveFreeOrderId"},
        Poison{"order_npc_icon_unknown", "store str saveOrderNpcIcon0 \"Nobody\"\n",
               std::string(kToTheBoard) + "expect visible OrderList01.imageList_order[0]\n", "saveOrderNpcIcon0"},
        // The witch asks no orders: her row has getOrder 0.
        Poison{"order_npc_not_an_asker",
               "store str saveOrderNpcName1 \"Witch\"\nstore str saveOrderNpcIcon1 \"Witch\"\n", kToTheBoard,
               "saveOrderNpcName1"},
        Poison{"free_order_npc_name_unknown", "store str saveFreeOrderNpcName \"Kxn\"\n", kToTheBoard,
               "saveFreeOrderNpcName"},
        Poison{"order_remain_negative", "store int saveOrderRemainCount0 -4\n",
               std::string(kToTheBoard) + "expect text OrderList01.textRemainCount == \"1 / 5\"\n",
               "saveOrderRemainCount0"},
        // Past the cycle's five: the free order is done for this cycle.
        Poison{"free_order_remain_past_the_cycle", "store int saveFreeOrderRemainCount 99\n",
               std::string(kToTheBoard) + "expect hidden OrderManager.freeOrder\n", "saveFreeOrderRemainCount"},
        // Owed deliveries each pay experience in turn; two billion would never end.
        Poison{"payout_count_huge", "store int saveOrderPayoutCount 2000000000\nstore int saveOrderPayoutCoin 70\n",
               "tap TownMapManager.BtnOpenMap\nwait 0.5\ntap TownMapManager.btnList_Map[3]\nwait 0.35\n"
               "expect scene TownHall\nwait 1\nexpect key saveOrderPayoutCount missing\n"
               "expect visible RewardManager.panelReward\n",
               "saveOrderPayoutCount"},
        // Order 2 asks for two crucian carp: a debt of carp shows as none held.
        Poison{"item_count_negative", "store int saveMyInventoryCount100302 -3\n",
               std::string(kToTheBoard) +
                   "expect text OrderList02.textList_orderCount[0] == \"<color=#969696>0/2</color>\"\n",
               "saveMyInventoryCount100302"},
        Poison{"level_below_one", "store int saveMyLevel -2\n",
               "expect text MyLevelManager.textMyLevel == \"1\"\nexpect text MyLevelManager.textMyExp == \"0/44\"\n",
               "saveMyLevel"},
        Poison{"exp_negative", "store int saveMyExp -50\n", "expect text MyLevelManager.textMyExp == \"0/44\"\n",
               "saveMyExp"},
        // The hint after the field's magic shows once, as in a new game.
        Poison{"tutorial_row_odd", "store int saveTutorial3 7\n",
               std::string(kToTheWitchFarm) +
                   "tap CropsManager.OpenUsingMagic\nwait 14.1\nexpect visible TutorialManager.tutorialList[3]\n"
                   "expect key saveTutorial3 == 1\n",
               "saveTutorial3"},
        Poison{"map_button_row_odd", "store int saveMapBtnAni0 -1\n",
               "tap TownMapManager.BtnOpenMap\nexpect key saveMapBtnAni0 == 1\n", "saveMapBtnAni0"},
        // The town store opens at level 7: an odd flag leaves its place locked on the map.
        Poison{"map_place_flag_odd", "store int saveUnlockTownStore -1\n",
               "tap TownMapManager.BtnOpenMap\nexpect interactable TownMapManager.btnList_Map[4] no\n",
               "saveUnlockTownStore"},
        Poison{"witch_farm_flags_odd", "store int saveAlchemyRoom 7\nstore int saveUnlockAlchemyRoom -1\n",
               std::string(kToTheWitchFarm) + "expect hidden WitchFarmManager.btn_AlchemyRoomLocked\n",
               "saveAlchemyRoom"},
        Poison{"witch_field_flag_odd", "store int saveCrops01 -1\n",
               std::string(kToTheWitchFarm) + "expect key saveCrops01 missing\n", "saveCrops01"},
        Poison{"town_hall_field_flags_odd", "store int saveCrops02 7\nstore int saveUnlockCrops02 -1\n",
               std::string(kToTheBoard) + "expect key saveUnlockCrops02 missing\n", "saveUnlockCrops02"},
        // Below level 1 the order helper's target would be met by nothing at all.
        Poison{"achievement_level_below_one", "store int saveAchievementReset 1\nstore int saveAchieveLevelOrder -3\n",
               "tap AchievementManager.Btn_OpenAchievement\n"
               "expect text AchievementList[1].textGage == \"0 / 10\"\n"
               "expect interactable AchievementList[1].btnConfirm no\n",
               "saveAchieveLevelOrder"},
        Poison{"sound_flag_odd", "store int saveSound 7\n", "expect music on\nexpect key saveSound missing\n",
               "saveSound"}),
    testsupport::ByLabel{});

// The same walks on the intact save warn of nothing: good values are never taken for damage.
TEST(IntactSaveTest, WarnsOfNothing) {
  const std::pair<std::string, std::string> walks[] = {
      {"", kToTheBoard},
      {"", kToTheWitchFarm},
      {std::string(kMineOpen) + "store int saveMineType 2\n", "tap TownMapManager.BtnOpenMap\n"},
  };
  for (const auto& [save, reach] : walks) {
    const Played p = play(kIntactSave + save + kToTheRoom + reach);
    EXPECT_TRUE(p.result.ok()) << p.output;
    EXPECT_TRUE(p.warnings.empty()) << "warnings:\n" << joined(p.warnings);
  }
}

}  // namespace
}  // namespace driver
