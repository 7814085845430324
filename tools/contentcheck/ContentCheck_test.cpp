// The content checker against small content sets: a minimal set that follows every rule, and
// that set broken in one place per case, each with the finding it must give (where and what).

#include "tools/contentcheck/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Global/Frame/SaveKeys.h"
#include "engine/core/Registry.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/PngSize.h"
#include "tools/contentcheck/GameFacts.h"
#include "tools/contentcheck/SceneRules.h"

namespace contentcheck {
namespace {

// Each table as its lines, header first; line n of a file is element n - 1.
using Tables = std::map<std::string, std::vector<std::string>>;

const char* const kFriendNames[] = {"Claire", "Ella", "Ettie", "Kiwi", "Miu", "Tuxe"};

// Builds the smallest tables that give no finding. The broken cases address rows by file line, so
// a row inserted in the middle shifts their targets; new rows belong at the end, and even then the
// exact row counts of some tables must hold.
Tables validTables() {
  Tables t;
  t["Language"] = {"code,description", "Ko,Korean", "En,English"};
  t["Achievement"] = {"comment_Ko,comment_En,description_Ko,description_En,reward,max,saveCountCode,saveLevelCode",
                      "Visitor,Visitor,Days,Days,10,1,AttendCount,Attend",
                      "Helper,Helper,Orders,Orders,20,10,OrderCount,Order"};
  t["AdsMessage"] = {"message_Ko,message_En"};
  for (int i = 0; i < 6; ++i) t["AdsMessage"].push_back("Offer " + std::to_string(i) + ",Offer " + std::to_string(i));
  t["CatAnimation"] = {"id,image,who,default", "300001,Witch_LayDown_Sleeping,Witch,1",
                       "300002,Claire_Sitting,Claire,0"};
  // Each icon must be the image of the id in the same position, so icon01 WI_001 belongs to
  // furniture 200001. An unused third place is written as id 0 with icon none.
  t["Collection"] = {"id,category,categoryNum,comment_Ko,comment_En,id01,id02,id03,icon01,icon02,icon03,reward",
                     "1,Furniture,0,Tea,Tea,200001,200002,0,WI_001,WI_002,none,20",
                     "2,Inventory,2,Fish,Fish,100301,100311,100321,FI_Minnow,FI_Koi,FI_Shark,30"};
  t["DailyMissions"] = {"openCode,subject_Ko,subject_En,where,saveCode,count,type,reward",
                        "UnlockFishing,Fish,Fish,Fishing,TodayFishing,5,Coin,500",
                        "Pub,Visit,Visit,FriendsRoom,TodayFriendsRoom,1,Cash,5"};
  std::vector<std::pair<std::string, std::string>> talks = {
      {"Elder", "TownHallLocked"},     {"Frog", "PubLocked"},      {"Frog", "ExchangeLocked"},
      {"Lynx", "PubRoomLocked"},       {"Ken", "TownStoreLocked"}, {"Charlotte", "TownStoreLocked"},
      {"Spider", "AlchemyRoomLocked"}, {"Lucy", "FarmLocked"},     {"Lucy", "FarmUnlock"},
      {"Lari", "FishingLocked"},       {"Lari", "FishingEvent"}};
  for (const char* f : kFriendNames) {
    talks.emplace_back(f, "FriendsRoom");
    talks.emplace_back(f, "PubRoomLocked");
  }
  t["Dialogue"] = {"id,npc,where,dialogue_Ko,dialogue_En"};
  for (std::size_t i = 0; i < talks.size(); ++i) {
    t["Dialogue"].push_back(std::to_string(i + 1) + "," + talks[i].first + "," + talks[i].second +
                            ",Hello/Bye,Hello/Bye");
  }
  t["ExchangeBooth"] = {"icon,getMoney,cost", "icon_Cash01,10,5000"};
  t["FreeOrder"] = {"id,rarity,openCode,kind,where,title_Ko,title_En,description_Ko,description_En",
                    "1,10,UnlockFishing,fish,Fishing,Fish,Fish,Any fish,Any fish"};
  // The level 0 row here and the 20 rows of the loop make the 21 rows the game needs. Dropping the
  // last one is the FriendshipLevelMissing case.
  t["FriendsMap"] = {"exp,reward", "0,FALSE"};
  for (int level = 1; level <= 20; ++level) t["FriendsMap"].push_back(level == 5 ? "5,TRUE" : "2,FALSE");

  // Lines 2-9 the new game's room, 10-21 two store pieces per friend (rare, normal), 22-27 the
  // friendship gifts.
  t["Furniture"] = {"id,image,name_Ko,name_En,kind,pos,default,store,craft,alchemy,cost,level,style,rarity,animation"};
  const char* const room[] = {"WI_001", "WI_002", "WI_003", "WI_006", "WI_007", "WI_018", "WI_019", "WI_020"};
  for (int i = 0; i < 8; ++i) {
    const std::string pos = std::string(room[i]) == "WI_020" ? "Bottom" : "none";
    t["Furniture"].push_back(std::to_string(200001 + i) + "," + room[i] + ",Piece,Piece,Seat," + pos +
                             ",1,0,0,0,0,1,none,normal,none");
  }
  for (int k = 0; k < 6; ++k) {
    const std::string f = kFriendNames[k];
    for (const char* rarity : {"rare", "normal"}) {
      const int id = 201001 + k * 10 + (std::string(rarity) == "rare" ? 0 : 1);
      t["Furniture"].push_back(std::to_string(id) + ",WI_S_" + f + "_" + rarity +
                               ",Piece,Piece,Table,none,0,1,0,0,100,1," + f + "," + rarity + ",none");
    }
  }
  for (int k = 0; k < 6; ++k) {
    // The image carries the friend's name and the id is the one that friend's NpcList row gives as
    // specialGiftId: Ella, k = 1, has 209002 and WI_ZA_Ella.
    t["Furniture"].push_back(std::to_string(209001 + k) + ",WI_ZA_" + kFriendNames[k] +
                             ",Gift,Gift,Seat,none,0,0,0,0,0,1,none,normal,none");
  }
  t["FurnitureKind"] = {"kind", "Seat", "Table"};
  t["HomeSpot"] = {"kind,level", "Floor,0", "Wall,0"};
  t["Inventory"] = {"id,name_Ko,name_En,image,category,kind,rarity,sellPrice,openCode,owl,pubGift",
                    "100101,Potion,Potion,PO_Witch,Potion,potion,rare,0,UnlockFishing,0,0",
                    "100201,Toy,Toy,TO_Toy,Toy,toy,normal,5,Pub,0,1",
                    "100301,Minnow,Minnow,FI_Minnow,Fish,fish,normal,6,UnlockFishing,1,0",
                    "100311,Koi,Koi,FI_Koi,Fish,fish,rare,50,UnlockFishing,1,0",
                    "100321,Shark,Shark,FI_Shark,Fish,fish,epic,150,UnlockFishing,0,0",
                    "100401,Clover,Clover,FO_Clover,Forest,herb,normal,8,UnlockBear,0,0",
                    "100411,Morel,Morel,FO_Morel,Forest,mushroom,rare,60,UnlockBear,0,0",
                    "100421,Glowcap,Glowcap,FO_Glowcap,Forest,mushroom,epic,200,UnlockBear,0,0",
                    "100501,Pumpkin,Pumpkin,FD_Pumpkin,Field,crop,normal,5,UnlockCrops02,0,0",
                    "100601,Egg,Egg,FA_Egg,Farm,egg,normal,10,UnlockFarm,0,0",
                    "100602,Golden Egg,Golden Egg,FA_GoldenEgg,Farm,egg,rare,80,UnlockFarm,0,0"};
  t["MainBtn"] = {"btn,btnName,unlockCode,name_Ko,name_En"};
  for (const char* btn : {"Inventory", "Craft", "Map", "FriendsBook", "DailyMissions", "Achievement", "Collection",
                          "Catalog", "Option"}) {
    t["MainBtn"].push_back(std::string(btn) + ",btn" + btn + ",UnlockFishing," + btn + "," + btn);
  }
  t["MaxTime"] = {"name,maxTime"};
  for (const char* name : {"Crops01", "Crops02", "Owl", "WitchPot", "Order", "PubGift", "AdsAll", "AdsWitchPot"}) {
    t["MaxTime"].push_back(std::string(name) + ",3600");
  }
  // Each type here needs a MineReward column of the same name, which holds what that type is worth
  // for each ore.
  t["Mine"] = {"id,type,icon", "1,Coin,icon_MineCoin", "2,Cash,icon_MineCash", "3,Toy,icon_MineToy"};
  t["MineReward"] = {"image,name_Ko,name_En,rarity,Coin,Cash,Toy", "Ore_Coal,Coal,Coal,normal,80,1,1",
                     "Ore_Ruby,Ruby,Ruby,rare,300,3,2", "Ore_Star,Star,Star,epic,900,9,5"};
  // The openCode of the Pub row decides when pub gifts are looked for: UnlockPub is reached at
  // level 5. Toy passes because its code, Pub, is added as the flag written by the repair.
  t["Navigation"] = {"id,name_Ko,name_En,openCode,tutorialCode,saveTutorialCode,sceneName",
                     "0,Farm,Farm,UnlockFishing,UnlockFishing,Crops01,WitchFarm",
                     "1,Room,Room,UnlockFishing,UnlockFishing,Default,WitchRoom",
                     "2,Pond,Pond,UnlockFishing,UnlockFishing,Fishing,Fishing",
                     "3,Hall,Hall,UnlockFishing,UnlockFishing,Order,TownHall",
                     "4,Store,Store,UnlockStore,UnlockStore,WorkShop,TownStore",
                     "5,Woods,Woods,UnlockBear,UnlockBear,Bear,Forest",
                     "6,Pub,Pub,UnlockPub,UnlockPub,Pub,Pub",
                     "7,Ranch,Ranch,UnlockFarm,UnlockFarm,Farm,Farm",
                     "8,Mine,Mine,UnlockMine,UnlockMine,Ghost,Mine"};
  // Lines 2-10 the townsfolk (Lynx on line 10), 11-16 the friends.
  t["NpcList"] = {
      "npc,npcName_Ko,npcName_En,capsuleName_Ko,capsuleName_En,category,getOrder,haveAnimation,specialGiftId",
      "Witch,Witch,Witch,none,none,witch,0,1,0"};
  for (const char* npc : {"Elder", "Frog", "Ken", "Charlotte", "Spider", "Lucy", "Lari", "Lynx"}) {
    t["NpcList"].push_back(std::string(npc) + "," + npc + "," + npc + ",none,none,town," +
                           (std::string(npc) == "Elder" ? "1" : "0") + ",0,0");
  }
  for (int k = 0; k < 6; ++k) {
    const std::string f = kFriendNames[k];
    // Claire, k = 0, is the one friend with haveAnimation 1, because CatAnimation has a row for
    // her and for no other friend.
    t["NpcList"].push_back(f + "," + f + "," + f + "," + f + " Toys," + f + " Toys,friend,1," + (k == 0 ? "1" : "0") +
                           "," + std::to_string(209001 + k));
  }
  // Levels start at 2, since a row at level 1 never applies. The owl opens at level 3, so its
  // finds may use the codes of levels 2 and 3, the new game's codes and Owl; UnlockMine at level 9
  // comes too late.
  t["OpenMap"] = {"lv,saveCode,where,message_Ko,message_En",
                  "2,UnlockFishing,none,none,none",
                  "2,UnlockCrops02,TownHall,Field,Field",
                  "3,UnlockOwl,WitchFarm,Owl,Owl",
                  "4,UnlockBear,Forest,Woods,Woods",
                  "5,UnlockPub,Pub,Pub,Pub",
                  "6,UnlockStore,TownStore,Store,Store",
                  "7,UnlockFarm,Farm,Ranch,Ranch",
                  "8,UnlockAlchemyRoom,WitchFarm,Alchemy,Alchemy",
                  "9,UnlockMine,none,none,none",
                  "9,UnlockGhost,none,Mine,Mine"};
  // Order 1 is the row open in a new game. Order 2 waits for UnlockCrops02, so giving order 1 that
  // code as well leaves the first board empty. Unused item places have id 0 and count 0.
  t["Order"] = {"id,id01,id02,id03,id01Count,id02Count,id03Count,where,openCode",
                "1,100301,0,0,2,0,0,Fishing,UnlockFishing", "2,100501,100301,0,3,1,0,TownHall,UnlockCrops02"};
  t["Pet"] = {"id,maxTime,cost,image,name_Ko,name_En,getItemNormal,getItemRare"};
  // All six pets share the same two products, which satisfies the rule that a product may not
  // stand before the previous pet's. The broken case gives the second pet 100501, which stands
  // before 100601.
  for (int k = 1; k <= 6; ++k)
    t["Pet"].push_back(std::to_string(k) + ",1800,3000,Pet_" + std::to_string(k) + ",Hen,Hen,100601,100602");
  t["RoomSkin"] = {"id,image,kind,kindType,default,defaultCount,workShop,cost,level,name_Ko,name_En",
                   "101,Floor01,Floor,0,1,1,0,0,1,Oak,Oak", "201,Wall01,Wall,1,1,1,0,0,1,Plaster,Plaster"};
  t["SystemMessage"] = {"id,message_Ko,message_En"};
  for (int id : {101,  102,  201,  202,  203,  204,  205,  206,  207,  208,  209,  210,  211,  212,  213,  214,
                 215,  216,  217,  218,  219,  220,  226,  301,  302,  303,  403,  404,  405,  406,  501,  502,
                 601,  603,  604,  605,  606,  607,  608,  701,  702,  703,  704,  803,  804,  901,  902,  903,
                 904,  1001, 1002, 1003, 1301, 1302, 1501, 1502, 1503, 1505, 1507, 1601, 1605, 1612, 1614, 1615,
                 1622, 1623, 1624, 1628, 1801, 1901, 1902, 2102, 2301, 2302, 2303, 2304}) {
    // Text 1502 is the one message that must hold two slashes, so it cannot use the plain numbered
    // text.
    const std::string text = id == 1502 ? "You have/this piece/ already" : "Text " + std::to_string(id);
    t["SystemMessage"].push_back(std::to_string(id) + "," + text + "," + text);
  }
  t["Tutorial"] = {"message_Ko,message_En"};
  // A tutorial is found by its position, not by an id, so there must be exactly five rows and row
  // n must be hint n.
  for (int i = 0; i < 5; ++i) t["Tutorial"].push_back("Hint " + std::to_string(i) + ",Hint " + std::to_string(i));
  t["UsingMagicMessage"] = {"id,title_Ko,title_En"};
  for (const char* id : {"Crops01", "Crops02", "Owl", "AlchemyRoom", "Farm", "Bear", "Ghost", "Pub"}) {
    t["UsingMagicMessage"].push_back(std::string(id) + ",Awake,Awake");
  }
  return t;
}

// The tables, and every other file the game reads at start by its resource path: the settings,
// the art manifest and the pictures.
struct Shipped : Tables {
  // Keys are full resource paths with their extension, unlike the table names, which addTo
  // completes with the folder and ".csv".
  std::map<std::string, std::string> files;
};

// The settings cases edit this text by searching for fragments of it, such as the key noticeLink.
// Rewording a fragment makes replaceIn throw in those cases.
const char kSettings[] = R"({
  "rewardedAdUnit": "unit-1",
  "adRequestKeyword": "cozy",
  "noticeLink": "https://example.org/notice",
  "privacyLink": "https://example.org/privacy",
  "developerPanel": false
})";

// The button entry is second, so its finding names images[1]. Its size and that of the icon entry
// agree with the picture headers made in validContent.
const char kManifest[] = R"({
  "styles": {"icon": {"shape": "rounded", "fill": "#FFF3E0"}},
  "images": [
    {"path": "Icon/**", "style": "icon", "size": [128, 128]},
    {"path": "UI/btn_*", "style": "icon", "size": [200, 80]}
  ]
})";

// Every test starts from a fresh copy of this content, so a change made by one case cannot reach
// another.
Shipped validContent() {
  Shipped s;
  // Assigns the map part of Shipped alone and leaves its files member as it is.
  static_cast<Tables&>(s) = validTables();
  s.files["settings.json"] = kSettings;
  s.files["Art/manifest.json"] = kManifest;
  // A header with the right sides is enough for the picture checks, so no pixel data is needed.
  s.files["Icon/Inventory/I_FI_Koi.png"] = engine::pngHeader(128, 128);
  s.files["UI/btn_Confirm_Active.png"] = engine::pngHeader(200, 80);
  return s;
}

// Replaces the first match only. Throwing when there is none keeps a case from running against
// content it failed to break.
void replaceIn(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::invalid_argument("no " + from + " in " + text);
  text.replace(at, from.size(), to);
}

// Splits at every comma and knows nothing of quotes. Empty fields are kept, so "a,,b" gives three
// fields and positions still agree with the header.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  std::string field;
  while (std::getline(in, field, ',')) fields.push_back(field);
  // getline yields nothing after a final comma, so the empty last field is added by hand: "a,b,"
  // must give three fields, not two.
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// Joins without quoting. A value with a comma therefore turns into two cells, which is just what
// the UnquotedComma case needs.
std::string lineOf(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

// The fixture's tables hold no quoted commas, so a plain split finds the cells.
void setCell(Tables& t, const std::string& table, int line, const std::string& column, const std::string& value) {
  // at() throws for an unknown table or a line past the end, where operator[] on the map would
  // quietly create an empty table.
  std::vector<std::string>& lines = t.at(table);
  const std::vector<std::string> header = fieldsOf(lines.at(0));
  const auto at = std::find(header.begin(), header.end(), column);
  if (at == header.end()) throw std::invalid_argument(table + " has no column " + column);
  std::vector<std::string> fields = fieldsOf(lines.at(static_cast<std::size_t>(line - 1)));
  fields.at(static_cast<std::size_t>(at - header.begin())) = value;
  lines[static_cast<std::size_t>(line - 1)] = lineOf(fields);
}

// The file line of the row whose first cell is `key`.
int lineWith(const Tables& t, const std::string& table, const std::string& key) {
  const std::vector<std::string>& lines = t.at(table);
  // Starts at 1 to pass over the header. In SystemMessage the id 1502 is at index 56, so its file
  // line is 57.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (fieldsOf(lines[i]).front() == key) return static_cast<int>(i) + 1;
  }
  throw std::invalid_argument(table + " has no row " + key);
}

// Writes the content the way it ships, with a line feed after each line, so that the checker reads
// it through its normal loading path.
void addTo(engine::MemoryResources& resources, const Shipped& content) {
  for (const auto& [name, lines] : content) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    resources.add("CSV/" + name + ".csv", text);
  }
  for (const auto& [path, bytes] : content.files) resources.add(path, bytes);
}

// Prints findings as the command does, so that a failed expectation shows the whole list.
std::string described(const std::vector<Finding>& findings) {
  std::ostringstream out;
  printFindings(findings, out);
  return out.str();
}

// With no scene rules given, no scene list is checked, so a table case does not depend on the
// game's own rules for scenes.
std::vector<Finding> check(const Shipped& content, const std::vector<ListRule>& sceneRules = {}) {
  engine::MemoryResources resources;
  addTo(resources, content);
  return checkContent(resources, sceneRules);
}

// The base for every broken case: were the unbroken content to give findings, a case could pass
// without its break doing anything. This one test over it uses the game's real scene rules.
TEST(ContentCheckTest, TheMinimalContentPasses) {
  const std::vector<Finding> findings = check(validContent(), sceneListRules());
  EXPECT_TRUE(findings.empty()) << described(findings);
}

// One way to break the valid content, with the place and part of the message of the finding it
// must give.
struct BrokenCase {
  const char* name;
  // Takes a Shipped, yet a lambda written for Tables& also fits, because Shipped derives from
  // Tables. Cases that edit files need the full type.
  std::function<void(Shipped&)> breakIt;
  std::string where;
  std::string message;  // part of the finding's message
};

// GoogleTest finds this by argument lookup and prints the case name; without it the parameter
// would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

// Breaks a fresh copy of the valid content and looks for the one expected finding. The place must
// match in full, the message only in part.
TEST_P(BrokenContentTest, GivesItsFinding) {
  const BrokenCase& c = GetParam();
  Shipped content = validContent();
  c.breakIt(content);
  const std::vector<Finding> findings = check(content);
  // Other findings are allowed, because one break can offend several rules: a changed id, for
  // example, may also leave references to the old id without a target.
  const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
    return f.where == c.where && f.message.find(c.message) != std::string::npos;
  });
  EXPECT_TRUE(found) << "expected at " << c.where << ": ..." << c.message << "...\ngot:\n" << described(findings);
}

const BrokenCase kBrokenCases[] = {
    // What the reader drops or changes without a word.
    {"HeaderNameWithSpace",
     [](Tables& t) { t["Inventory"][0].replace(t["Inventory"][0].find("sellPrice"), 9, "sell Price"); },
     "CSV/Inventory:1:sell Price", "holds a space"},
    {"RepeatedHeaderName",
     [](Tables& t) {
       // Both data rows get a second cell too, so that the repeated name in the header is the
       // fault under test and no row is too short.
       t["FurnitureKind"] = {"kind,kind", "Seat,Seat", "Table,Table"};
     },
     "CSV/FurnitureKind:1:kind", "repeats"},
    {"ShortLine", [](Tables& t) { t["Order"][1] = "1,100301,0,0,2,0,0,Fishing"; }, "CSV/Order:2",
     "the row has no openCode"},
    {"UnquotedComma", [](Tables& t) { setCell(t, "Dialogue", 2, "dialogue_En", "Hello, there"); }, "CSV/Dialogue:2",
     "a comma inside a text needs quotes"},
    {"EmptyFirstFieldShiftsTutorials", [](Tables& t) { t["Tutorial"][2] = ",Hint 1"; }, "CSV/Tutorial:3",
     "every later row moves up by one"},
    {"DoubleSlash", [](Tables& t) { setCell(t, "SystemMessage", 2, "message_En", "See https://example.org"); },
     "CSV/SystemMessage:2:message_En", "deletes every \"//\""},
    {"TextStartsWithQuote", [](Tables& t) { setCell(t, "AdsMessage", 2, "message_En", "\"\"Wow\"\" she said"); },
     "CSV/AdsMessage:2:message_En", "cannot begin or end with one"},
    {"OddQuotes", [](Tables& t) { setCell(t, "Achievement", 2, "comment_En", "5\" screen"); }, "CSV/Achievement:2",
     "odd number of double quotes"},

    // Text the game or other tools cannot read as UTF-8.
    {"InvalidUtf8InAText", [](Tables& t) { setCell(t, "Inventory", 3, "name_Ko", "To\xFFy"); },
     "CSV/Inventory:3:name_Ko", "invalid UTF-8: byte 0xFF at character 10 of the line"},
    {"Latin1InTheHeader", [](Tables& t) { replaceIn(t["Order"][0], "where", "wh\xE9re"); }, "CSV/Order:1",
     "column 8: invalid UTF-8: byte 0xE9 at character 51 of the line"},
    {"SequenceCutShort", [](Tables& t) { setCell(t, "Dialogue", 2, "dialogue_Ko", "Hello/\xEA\xB0"); },
     "CSV/Dialogue:2:dialogue_Ko", "invalid UTF-8: byte 0xEA"},
    {"OverlongSlash", [](Tables& t) { setCell(t, "Pet", 2, "name_Ko", "Hen\xC0\xAF"); }, "CSV/Pet:2:name_Ko",
     "invalid UTF-8: byte 0xC0"},
    {"EncodedSurrogate", [](Tables& t) { setCell(t, "Pet", 3, "name_En", "Hen\xED\xA0\x80"); }, "CSV/Pet:3:name_En",
     "invalid UTF-8: byte 0xED"},
    {"ByteOrderMarkAtTheStart", [](Tables& t) { t["Language"][0] = "\xEF\xBB\xBF" + t["Language"][0]; },
     "CSV/Language:1", "starts with a UTF-8 byte-order mark"},
    {"ByteOrderMarkInsideALine", [](Tables& t) { setCell(t, "Tutorial", 3, "message_En", "\xEF\xBB\xBFHint 1"); },
     "CSV/Tutorial:3:message_En", "a byte-order mark (U+FEFF) at character 8 of the line"},
    {"SavedAsUtf16", [](Tables& t) { t["MaxTime"][0] = "\xFF\xFE" + t["MaxTime"][0]; }, "CSV/MaxTime",
     "saved as UTF-16"},

    // The build's settings, read as the game reads them at start.
    {"SettingsMissing", [](Shipped& s) { s.files.erase("settings.json"); }, "settings.json",
     "not found in the resources"},
    {"SettingsNotJson", [](Shipped& s) { s.files["settings.json"] = R"({"rewardedAdUnit": "unit-1",)"; },
     "settings.json", "not valid JSON"},
    {"SettingsKeyMisspelt", [](Shipped& s) { replaceIn(s.files["settings.json"], "noticeLink", "noticeLnk"); },
     "settings.json", "key \"noticeLink\" is missing"},
    {"SettingsPageNotAWebLink",
     [](Shipped& s) { replaceIn(s.files["settings.json"], "https://example.org/privacy", "example.org/privacy"); },
     "settings.json", "key \"privacyLink\" must be an http or https link"},

    // The art manifest, which the game reads at start.
    {"ManifestNotJson", [](Shipped& s) { s.files["Art/manifest.json"] = "{\"images\": ["; }, "Art/manifest.json",
     "malformed JSON"},
    {"ManifestEntryWithUnknownKey",
     [](Shipped& s) { replaceIn(s.files["Art/manifest.json"], "\"size\": [200", "\"sizes\": [200"); },
     "Art/manifest.json", "images[1] (\"UI/btn_*\"): unknown key 'sizes'"},

    // Pictures.
    {"PictureClaimsHugeSides",
     [](Shipped& s) { s.files["Icon/Inventory/I_FI_Koi.png"] = engine::pngHeader(100000, 100000); },
     "Icon/Inventory/I_FI_Koi.png", "claims 100000 x 100000 pixels; each side must be 1 to 8192"},
    {"PictureIsNoPng", [](Shipped& s) { s.files["UI/btn_Confirm_Active.png"] = "GIF89a\x01\x00\x01\x00"; },
     "UI/btn_Confirm_Active.png", "does not start with the PNG signature"},
    {"PictureCutShort",
     [](Shipped& s) { s.files["UI/btn_Confirm_Active.png"] = engine::pngHeader(200, 80).substr(0, 20); },
     "UI/btn_Confirm_Active.png", "ends after 20 bytes"},
    {"PictureInAnotherFormat", [](Shipped& s) { s.files["UI/panel_Paper.JPG"] = "\xFF\xD8\xFF\xE0"; },
     "UI/panel_Paper.JPG", "PNG pictures only"},

    // Cells of the wrong kind, and columns missing.
    {"RealInIntegerColumn", [](Tables& t) { setCell(t, "Order", 2, "id01Count", "2.5"); }, "CSV/Order:2:id01Count",
     "expected an integer, found real 2.5"},
    {"NumberInTextColumn", [](Tables& t) { setCell(t, "Inventory", 3, "name_En", "100"); }, "CSV/Inventory:3:name_En",
     "reads this cell as a number"},
    {"HexLookAlikeInTextColumn", [](Tables& t) { setCell(t, "Pet", 2, "name_En", "0x1F"); }, "CSV/Pet:2:name_En",
     "other tools read it as a number"},
    {"FlagOutOfRange", [](Tables& t) { setCell(t, "Furniture", 2, "default", "2"); }, "CSV/Furniture:2:default",
     "a flag is 0 or 1"},
    {"LanguageWithoutItsColumns", [](Tables& t) { t["Language"].push_back("Jp,Japanese"); }, "CSV/Tutorial:1",
     "no column \"message_Jp\""},
    {"MissingTable", [](Tables& t) { t.erase("MaxTime"); }, "CSV/MaxTime", "the table is missing"},

    // Ids.
    {"IdsOverlapAcrossTables", [](Tables& t) { setCell(t, "CatAnimation", 2, "id", "100101"); },
     "CSV/CatAnimation:2:id", "also an id at CSV/Inventory:2"},
    {"IdZero", [](Tables& t) { setCell(t, "Furniture", 3, "id", "0"); }, "CSV/Furniture:3:id", "id 0"},
    {"RepeatedId", [](Tables& t) { setCell(t, "Order", 3, "id", "1"); }, "CSV/Order:3:id", "repeats line 2"},

    // Required rows and fixed names.
    {"MissingToy", [](Tables& t) { setCell(t, "Inventory", 3, "id", "100202"); }, "CSV/Inventory",
     "no row with id \"100201\""},
    {"PotionImageOnAnotherItem",
     [](Tables& t) {
       setCell(t, "Inventory", 2, "image", "PO_Old");
       setCell(t, "Inventory", 3, "image", "PO_Witch");
     },
     "CSV/Inventory:3:id", "must be 100101"},
    {"NewGameCatNotOwned", [](Tables& t) { setCell(t, "CatAnimation", 2, "default", "0"); },
     "CSV/CatAnimation:2:default", "needs default 1"},
    {"FloorPieceNotAtTheBottom", [](Tables& t) { setCell(t, "Furniture", 9, "pos", "none"); }, "CSV/Furniture:9:pos",
     "needs pos Bottom"},
    {"MissingSystemText",
     [](Tables& t) { setCell(t, "SystemMessage", lineWith(t, "SystemMessage", "1505"), "id", "1506"); },
     "CSV/SystemMessage", "no row with id \"1505\""},
    {"DuplicateTextWithoutItsSlashes",
     [](Tables& t) {
       setCell(t, "SystemMessage", lineWith(t, "SystemMessage", "1502"), "message_Ko", "Yours already");
     },
     "CSV/SystemMessage:57:message_Ko", "two \"/\""},
    {"MissingTalk", [](Tables& t) { setCell(t, "Dialogue", 2, "where", "TownHall"); }, "CSV/Dialogue",
     "no row for \"Elder\" at \"TownHallLocked\""},
    {"TalkGivenTwice", [](Tables& t) { t["Dialogue"].push_back("99,Elder,TownHallLocked,Again,Again"); },
     "CSV/Dialogue:25", "repeats line 2"},
    {"MissingUnlockCode", [](Tables& t) { setCell(t, "OpenMap", 4, "saveCode", "UnlockOwls"); }, "CSV/OpenMap",
     "no row with saveCode \"UnlockOwl\""},
    {"UnlockAtLevelOne", [](Tables& t) { setCell(t, "OpenMap", 2, "lv", "1"); }, "CSV/OpenMap:2:lv", "at least 2"},

    // References between tables.
    {"UnknownFurnitureKind", [](Tables& t) { setCell(t, "Furniture", 2, "kind", "Bed"); }, "CSV/Furniture:2:kind",
     "matches no FurnitureKind.kind"},
    {"AnimationOfACharacterWithoutTab", [](Tables& t) { setCell(t, "NpcList", 11, "haveAnimation", "0"); },
     "CSV/CatAnimation:3:who", "haveAnimation 0"},
    {"CollectionIconIsNotTheMembersImage", [](Tables& t) { setCell(t, "Collection", 2, "icon02", "WI_003"); },
     "CSV/Collection:2:icon02", "not the image of 200002"},
    {"CollectionTabDisagrees", [](Tables& t) { setCell(t, "Collection", 3, "categoryNum", "1"); },
     "CSV/Collection:3:categoryNum", "not the tab of \"Inventory\""},
    {"OrderOfAnUnknownItem", [](Tables& t) { setCell(t, "Order", 2, "id01", "100399"); }, "CSV/Order:2:id01",
     "matches no Inventory.id"},
    {"OrderedItemWithoutCount", [](Tables& t) { setCell(t, "Order", 3, "id02Count", "0"); }, "CSV/Order:3:id02Count",
     "a count of 1 or more"},
    {"FriendshipGiftIsAnotherPiece", [](Tables& t) { setCell(t, "NpcList", 12, "specialGiftId", "209001"); },
     "CSV/NpcList:12:specialGiftId", "the gift window shows \"WI_ZA_Ella\""},
    {"MachineWithoutRarePiece", [](Tables& t) { setCell(t, "Furniture", 16, "rarity", "normal"); },
     "CSV/NpcList:14:npc", "no \"rare\" store piece"},
    {"SeventhFriend", [](Tables& t) { setCell(t, "NpcList", 10, "category", "friend"); }, "CSV/NpcList:10:category",
     "cannot be a friend"},
    {"PlaceOpenedOutsideOpenMap", [](Tables& t) { setCell(t, "Navigation", 6, "openCode", "Store"); },
     "CSV/Navigation:6:openCode", "matches no OpenMap.saveCode"},
    {"MineOpenedByAnotherCode", [](Tables& t) { setCell(t, "Navigation", 10, "openCode", "UnlockGhost"); },
     "CSV/Navigation:10:openCode", "drawn only under \"UnlockMine\""},
    {"MineTypeWithoutWorth", [](Tables& t) { setCell(t, "Mine", 4, "type", "Gem"); }, "CSV/Mine:4:type",
     "MineReward has no column \"Gem\""},
    {"SpotKindNoSkinCanDress", [](Tables& t) { setCell(t, "HomeSpot", 3, "kind", "Ceiling"); }, "CSV/HomeSpot:3:kind",
     "is not one of \"Floor\", \"Wall\""},

    // Counts.
    {"TooManyStartingSkins", [](Tables& t) { setCell(t, "RoomSkin", 2, "defaultCount", "9"); },
     "CSV/RoomSkin:2:defaultCount", "between 0 and 8"},
    {"FriendshipLevelWithoutExp", [](Tables& t) { setCell(t, "FriendsMap", 4, "exp", "0"); }, "CSV/FriendsMap:4:exp",
     "not positive"},
    {"FriendshipLevelMissing", [](Tables& t) { t["FriendsMap"].pop_back(); }, "CSV/FriendsMap",
     "20 rows where the game needs exactly 21"},
    {"MissionCountZero", [](Tables& t) { setCell(t, "DailyMissions", 2, "count", "0"); }, "CSV/DailyMissions:2:count",
     "at least 1"},
    {"PetProductsOutOfOrder", [](Tables& t) { setCell(t, "Pet", 3, "getItemNormal", "100501"); },
     "CSV/Pet:3:getItemNormal", "stands before the previous pet's product"},
    {"AdGoodsCategoriesDiffer", [](Tables& t) { setCell(t, "Inventory", 7, "rarity", "rare"); }, "CSV/Inventory",
     "the categories differ: Fish 1, Forest 0, Farm 1"},

    // Unlock codes.
    {"CodeNothingSets", [](Tables& t) { setCell(t, "MainBtn", 2, "unlockCode", "UnlockFishin"); },
     "CSV/MainBtn:2:unlockCode", "nothing ever sets the flag \"saveUnlockFishin\""},
    {"NoOrderInANewGame", [](Tables& t) { setCell(t, "Order", 2, "openCode", "UnlockCrops02"); }, "CSV/Order",
     "no row is open in a new game"},
    {"NoRareOwlFindWhenTheOwlOpens", [](Tables& t) { setCell(t, "Inventory", 5, "openCode", "UnlockMine"); },
     "CSV/Inventory", "no \"rare\" owl row"},
    {"GatedSceneLoadedFromATable", [](Tables& t) { setCell(t, "Order", 2, "where", "Mine"); }, "CSV/Order:2:where",
     "skips the way in"},
};

// GoogleTest builds the test names from the case names, so each must be unique and hold nothing
// but letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Content, BrokenContentTest, ::testing::ValuesIn(kBrokenCases),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Every flag the game sets in play, and a talk counter, may lock a row: a code the checker does
// not take from the game's own list would be reported as set by nothing.
TEST(ContentCheckTest, FlagsTheGameSetsMayLockRows) {
  // Takes the codes from the same list that checkCodes uses, so a flag added to PlayFlags is
  // covered without a change here.
  std::vector<std::string> codes = codesOf(savekey::PlayFlags);
  // Talk counters are not a fixed list: checkCodes derives one per NpcList row, so Elder must be
  // in the fixture for this code to be known.
  codes.emplace_back(savekey::CodeOf(savekey::NpcDialogue("Elder")));
  for (const std::string& code : codes) {
    Shipped content = validContent();
    setCell(content, "MainBtn", 2, "unlockCode", code);
    // Looks at the one message about flags and lets other findings pass, since a changed button
    // code may offend another rule.
    for (const Finding& f : check(content)) {
      EXPECT_EQ(f.message.find("nothing ever sets"), std::string::npos)
          << code << " at " << f.where << ": " << f.message;
    }
  }
}

// --- scenes ----------------------------------------------------------------------------------

class ContentCheckTestShelf : public engine::Behaviour {
 public:
  // The list that shelfRule counts, and the one field here that a list rule can be applied to.
  std::vector<engine::Ref<engine::GameObject>> slots;
  // Bound but not a list, which lets a test name it in a rule and expect the complaint about its
  // kind.
  engine::Ref<engine::GameObject> single;
};

// Binding the fields lets scenes fill them and lets the checker tell a list from a single
// reference or an unknown name.
ENGINE_CLASS(ContentCheckTestShelf) {
  c.field("slots", &ContentCheckTestShelf::slots);
  c.field("single", &ContentCheckTestShelf::single);
}

// Has no fields. It serves as the behaviour each slot must carry, and as a class that binds
// nothing yet.
class ContentCheckTestMark : public engine::Behaviour {};

// The empty body still registers the class by name, which the scenes below need to load it.
ENGINE_CLASS(ContentCheckTestMark) {}

// A shelf in the first scene with one slot per language, each named by its code.
ListRule shelfRule(std::vector<std::string> fields = {"slots"}) {
  // The fields are a parameter so that a test can aim the same rule at names that are not lists.
  ListRule rule;
  rule.klass = "ContentCheckTestShelf";
  rule.fields = std::move(fields);
  // Reads the count from the table at check time, so the rule follows the content: the fixture's
  // two languages ask for two slots.
  rule.count = [](const Content& content, const ListSizes&) -> std::optional<int> {
    return static_cast<int>(content.table("Language").size());
  };
  rule.what = "one per Language row";
  rule.checkName = [](const Content& content, std::size_t i, std::string_view name) -> std::optional<std::string> {
    // Past the last row keyAt gives nullopt, which equals no name. An extra slot is therefore
    // misnamed whatever it is called, as well as being counted.
    if (content.table("Language").keyAt(i, "code") == name) return std::nullopt;
    return "expected the row's code";
  };
  // Each listed object must have this behaviour; the Jp object in shelfScene lacks it on purpose.
  rule.carries = "ContentCheckTestMark";
  return rule;
}

// Puts the given JSON into the slots field, either an array of paths or an "all" selector. Ko and
// En are valid targets, Jp carries no mark, and Row is repeated for each Language row, giving two
// copies with the same name.
std::string shelfScene(const std::string& slots) {
  return R"({ "objects": [ { "name": "Canvas", "children": [
    { "name": "Shelf", "behaviours": [{"class": "ContentCheckTestShelf", "fields": {"single": null, "slots": )" +
         slots + R"(}}], "children": [
      { "name": "Ko", "behaviours": [{"class": "ContentCheckTestMark"}] },
      { "name": "En", "behaviours": [{"class": "ContentCheckTestMark"}] },
      { "name": "Jp" },
      { "name": "Row", "repeat": {"table": "Language"},
        "behaviours": [{"class": "ContentCheckTestMark"}] } ] } ] } ] })";
}

// Every scene the minimal tables name, empty, so that only the scene under test can fail.
class SceneCheckTest : public ::testing::Test {
 protected:
  // Runs before each test, so scenes and prefabs added by one test do not remain for the next.
  void SetUp() override {
    addTo(resources, validContent());
    // These nine names are the sceneName values of the Navigation rows. A scene added to that
    // table needs an entry here, or every test below gains a finding for the absent file.
    for (const char* scene :
         {"WitchRoom", "WitchFarm", "Fishing", "TownHall", "TownStore", "Forest", "Pub", "Farm", "Mine"}) {
      resources.add("Scenes/" + std::string(scene) + ".json", R"({ "objects": [] })");
    }
  }

  // Adds the first scene last and then checks everything. Its presence is what makes the checker
  // demand files for the scenes the tables name.
  std::vector<Finding> findings(const std::string& firstScene, const std::vector<ListRule>& rules = {shelfRule()}) {
    resources.add("Scenes/SelectLanguage.json", firstScene);
    return checkContent(resources, rules);
  }

  // Shared by SetUp, the test body and findings(), so a test may add more files before it calls
  // findings().
  engine::MemoryResources resources;
};

// Shows that the surrounding content is clear of findings, which the exact counts in the following
// tests depend on.
TEST_F(SceneCheckTest, ListsThatMatchTheirTablesPass) {
  const std::vector<Finding> found = findings(shelfScene(R"(["Canvas/Shelf/Ko", "Canvas/Shelf/En"])"));
  EXPECT_TRUE(found.empty()) << described(found);
}

// Three slots for two languages, with Jp in the middle, bring out the count, name and behaviour
// checks in a single list.
TEST_F(SceneCheckTest, ListsAreCountedNamedAndCheckedForWhatTheyCarry) {
  const std::vector<Finding> found =
      findings(shelfScene(R"(["Canvas/Shelf/Ko", "Canvas/Shelf/Jp", "Canvas/Shelf/En"])"));
  // The list's count comes first, then each entry in order, its name before its behaviour. En is a
  // real language code, but at index 2 there is no row left to match, so it is reported too. The
  // count is placed at the shelf, the rest at the slot.
  const std::vector<Finding> expected = {
      {"Scenes/SelectLanguage.json:Canvas/Shelf",
       "ContentCheckTestShelf.slots has 3 entries, expected 2 (one per Language row)"},
      {"Scenes/SelectLanguage.json:Canvas/Shelf/Jp",
       "ContentCheckTestShelf.slots[1] is named \"Jp\"; expected the row's code"},
      {"Scenes/SelectLanguage.json:Canvas/Shelf/Jp", "ContentCheckTestShelf.slots[1] carries no ContentCheckTestMark"},
      {"Scenes/SelectLanguage.json:Canvas/Shelf/En",
       "ContentCheckTestShelf.slots[2] is named \"En\"; expected the row's code"},
  };
  EXPECT_EQ(found, expected) << described(found);
}

TEST_F(SceneCheckTest, RepeatsOverATableMakeOneCopyPerRow) {
  // The "all" selector collects both copies of Row, which agrees with the count of 2, and both
  // carry the mark.
  const std::vector<Finding> found = findings(shelfScene(R"({"all": "Canvas/Shelf/Row"})"));
  // Both copies are named "Row", so only the names are wrong: the count came from the table.
  ASSERT_EQ(found.size(), 2u) << described(found);
  EXPECT_EQ(found[0].message, "ContentCheckTestShelf.slots[0] is named \"Row\"; expected the row's code");
}

TEST_F(SceneCheckTest, ARuleOverAFieldThatIsNoListIsAFindingUnlessTheClassBindsNothingYet) {
  // This rule asks for slots on a class that binds no fields at all. It must add nothing, so that
  // a rule can be written before its class has fields.
  ListRule standIn = shelfRule();
  standIn.klass = "ContentCheckTestMark";
  // The first rule names one field that is bound but not a list and one that is not bound. Each
  // gives a finding, in the order of the rule's fields, and the second rule gives none.
  const std::vector<Finding> found =
      findings(shelfScene(R"(["Canvas/Shelf/Ko", "Canvas/Shelf/En"])"), {shelfRule({"single", "shelves"}), standIn});
  ASSERT_EQ(found.size(), 2u) << described(found);
  EXPECT_EQ(found[0].where, "Scenes/SelectLanguage.json:Canvas/Shelf");
  EXPECT_NE(found[0].message.find("ContentCheckTestShelf.single is not a list field"), std::string::npos);
  EXPECT_NE(found[1].message.find("ContentCheckTestShelf.shelves is not a list field"), std::string::npos);
}

// The scene names a class that is not registered. The failure must come back as a finding that
// names the class, not as an exception that ends the whole check.
TEST_F(SceneCheckTest, ASceneThatDoesNotLoadIsAFinding) {
  const std::vector<Finding> found = findings(R"({ "objects": [ { "name": "Canvas",
    "behaviours": [{"class": "ContentCheckTestNoSuchManager"}] } ] })");
  ASSERT_EQ(found.size(), 1u) << described(found);
  EXPECT_EQ(found[0].where, "Scenes/SelectLanguage.json");
  EXPECT_NE(found[0].message.find("ContentCheckTestNoSuchManager"), std::string::npos) << found[0].message;
}

// A scene must write out every bound field, even empty ones. All omissions are expected in one
// run, rather than the first alone.
TEST_F(SceneCheckTest, EveryFieldASceneLeavesOutIsAFindingWithItsObject) {
  // The prefab fills slots but leaves out single, so that the omission is found inside an included
  // file.
  resources.add("Prefabs/Shelf.json", R"({ "objects": [ { "name": "Shelf",
    "behaviours": [{"class": "ContentCheckTestShelf", "fields": {"slots": []}}] } ] })");
  const std::vector<Finding> found = findings(R"({ "objects": [ { "name": "Canvas", "children": [
    { "name": "Top", "behaviours": [{"class": "ContentCheckTestShelf"}] },
    { "include": "Prefabs/Shelf", "name": "Side" } ] } ] })");
  // Top leaves out both fields and gets two findings, in the order the class binds them. For the
  // included shelf the message names the prefab file, the object under its new name Side, and the
  // scene that includes it.
  const std::vector<Finding> expected = {
      {"Scenes/SelectLanguage.json", "Canvas/Top: missing field 'slots' of ContentCheckTestShelf (write [] for none)"},
      {"Scenes/SelectLanguage.json",
       "Canvas/Top: missing field 'single' of ContentCheckTestShelf (write null for none)"},
      {"Scenes/SelectLanguage.json",
       "Prefabs/Shelf.json: Canvas/Side: missing field 'single' of ContentCheckTestShelf (write null for none) "
       "(included from Scenes/SelectLanguage.json)"},
  };
  EXPECT_EQ(found, expected) << described(found);
}

// Checks the same tables twice: before SelectLanguage exists, when absent scene files are
// accepted, and after it is added, when they are findings.
TEST(ContentCheckScenesTest, TableScenesNeedFilesOnceTheFirstSceneShips) {
  engine::MemoryResources resources;
  addTo(resources, validContent());
  // A scene other than the first one is present here, which shows that it does not switch the
  // demand for files on.
  resources.add("Scenes/WitchRoom.json", R"({ "objects": [] })");
  // The scenes are still being built: nothing is held against files yet.
  EXPECT_TRUE(checkContent(resources, {}).empty());

  resources.add("Scenes/SelectLanguage.json", R"({ "objects": [] })");
  const std::vector<Finding> found = checkContent(resources, {});
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0],
            (Finding{"CSV/Navigation:2:sceneName", "no scene file Scenes/WitchFarm.json for the game to load"}));
  EXPECT_TRUE(
      std::none_of(found.begin(), found.end(), [](const Finding& f) { return f.where.starts_with("CSV/OpenMap:2"); }))
      << "\"none\" names no scene\n"
      << described(found);
}

// Every rule over a class the game has written names lists the class binds, so that a renamed
// field cannot silently switch its rule off.
TEST(SceneListRulesTest, NameListsTheirClassesBind) {
  for (const ListRule& rule : sceneListRules()) {
    const engine::ClassInfo* info = engine::Registry::global().find(rule.klass);
    // A class that is not registered in this program, or binds no fields yet, cannot be compared
    // and is passed over.
    if (!info || info->fields.empty()) continue;
    for (const std::string& field : rule.fields) {
      const engine::FieldInfo* f = info->field(field);
      // Stops at no failure: each wrong field is listed with its class, so one run shows them all.
      EXPECT_TRUE(f && f->kind == engine::FieldKind::ObjectList) << rule.klass << "." << field;
    }
  }
}

// --- the command ------------------------------------------------------------------------------

TEST(ContentCheckCommandTest, ChecksAFolderAndExitsNonZeroOnAFinding) {
  // Goes through real files, so this test covers reading from a folder, the printed text and the
  // exit status together.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "moonpurr_content_check_test";
  // Files left by an interrupted run would be read as content, so the folder is emptied first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "CSV");
  Shipped tables = validContent();
  // Captures the content by reference, so each call writes its current state. Opening a file
  // truncates it, which lets a later call replace a longer table with a shorter one.
  auto write = [&] {
    for (const auto& [name, lines] : tables) {
      std::ofstream file(dir / "CSV" / (name + ".csv"), std::ios::binary);
      for (const std::string& line : lines) file << line << "\n";
    }
    for (const auto& [path, bytes] : tables.files) {
      std::filesystem::create_directories((dir / path).parent_path());
      // The temporary stream closes at the end of the statement, so the bytes are on disk before
      // the check reads them.
      std::ofstream(dir / path, std::ios::binary) << bytes;
    }
  };
  write();
  std::ostringstream passed;
  EXPECT_EQ(runContentCheck(dir.string(), passed), 0) << passed.str();
  EXPECT_EQ(passed.str(), "content check: no findings\n");

  // Leaves four of the five tutorial rows, a break with one finding, so the whole output can be
  // compared.
  tables["Tutorial"].pop_back();
  write();
  std::ostringstream failed;
  EXPECT_EQ(runContentCheck(dir.string(), failed), 1);
  // Compared in full to fix the layout: one line per finding, then a count with "finding" in the
  // singular.
  EXPECT_EQ(failed.str(),
            "CSV/Tutorial: 4 rows where the game needs exactly 5; tutorial n shows row n, 0 to 4\n"
            "content check: 1 finding\n");

  // The program's own checks (the window's fonts) get every text the tables show, with its cell.
  tables = validContent();
  // Restores the complete Tutorial table on disk, so the finding expected next can come from the
  // platform check alone.
  write();
  std::vector<ShownText> handed;
  std::ostringstream platform;
  EXPECT_EQ(runContentCheck(dir.string(), platform,
                            [&handed](engine::Resources&, const std::vector<ShownText>& texts) {
                              // Copies the texts, because the list passed in lives no longer than
                              // the call.
                              handed = texts;
                              return std::vector<Finding>{{"Fonts/Test.ttf", "draws nothing"}};
                            }),
            1);
  EXPECT_EQ(platform.str(), "Fonts/Test.ttf: draws nothing\ncontent check: 1 finding\n");
  const auto dialogue = std::find_if(handed.begin(), handed.end(),
                                     [](const ShownText& t) { return t.where == "CSV/Dialogue:2:dialogue_Ko"; });
  ASSERT_NE(dialogue, handed.end());
  EXPECT_EQ(dialogue->text, "Hello/Bye");

  std::ostringstream missing;
  // An absent folder must end in a printed message and status 1, not in an exception that leaves
  // the command.
  EXPECT_EQ(runContentCheck((dir / "nowhere").string(), missing), 1);
  EXPECT_NE(missing.str().find("cannot check"), std::string::npos) << missing.str();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace contentcheck
