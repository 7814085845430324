#pragma once

// Every saved-state key the game reads or writes, named once. A key is "save" plus an
// upper-camel name; a family is one key per id, code or name with that suffix appended in
// decimal or as written. Managers, their tests and the content checker all take their keys from
// here, so a typo is a compile error instead of a value that silently reads as 0.
//
// The play scripts keep writing keys out in full: they are a player's saved data as the file
// holds it, and they are what notices when a name here changes and old saves stop reading.

#include <array>
#include <string>
#include <string_view>

namespace savekey {

inline constexpr std::string_view Prefix = "save";

// A key named by a table or a report: "save" + code. Unlock flags are this (an `OpenMap`
// `saveCode`, a `Navigation` `openCode` / `tutorialCode` / `saveTutorialCode`, a `MainBtn`
// `unlockCode`, an `Order` / `FreeOrder` / `Inventory` / `DailyMissions` `openCode`); 1 means open.
inline std::string Flag(std::string_view code) { return std::string(Prefix).append(code); }

// What a table writes for a key: the key without "save" ("UnlockMine" for "saveUnlockMine").
constexpr std::string_view CodeOf(std::string_view key) { return key.substr(Prefix.size()); }

// --- Frame: languages, sound, the game day -------------------------------------------------
inline constexpr std::string_view Language = "saveLanguage";
// 1 turns sound and music off; 0 or missing is on.
inline constexpr std::string_view Sound = "saveSound";
// Day of the month of the last daily reset, and the game date ("yyyy-MM-dd") it ran on.
inline constexpr std::string_view ExitDay = "saveExitDay";
inline constexpr std::string_view ExitGameDate = "saveExitGameDate";

// --- Progress: money, level, inventory -----------------------------------------------------
// A balance by money type, "Coin" or "Cash": "saveMy" + type.
inline std::string MyMoney(std::string_view moneyType) { return "saveMy" + std::string(moneyType); }
inline constexpr std::string_view MyCoin = "saveMyCoin";
inline constexpr std::string_view MyCash = "saveMyCash";
inline constexpr std::string_view MyLevel = "saveMyLevel";
inline constexpr std::string_view MyExp = "saveMyExp";
// A level-up paid for but not yet shown: the window opens again after a restart.
inline constexpr std::string_view LevelUpPending = "saveLevelUpPending";
// Open from the new game on; the only unlock flag a player has before the first level-up.
inline constexpr std::string_view UnlockFishing = "saveUnlockFishing";
inline std::string MyInventoryCount(int itemId) { return "saveMyInventoryCount" + std::to_string(itemId); }
// Once obtained: items, furniture and cat animations share one id space.
inline std::string MyCollection(int id) { return "saveMyCollection" + std::to_string(id); }

// --- Progress: achievements ----------------------------------------------------------------
// 1 once every achievement was set to level 1.
inline constexpr std::string_view AchievementReset = "saveAchievementReset";
// The level of an `Achievement` row, by its `saveLevelCode`.
inline std::string AchieveLevel(std::string_view levelCode) { return "saveAchieveLevel" + std::string(levelCode); }
// What `AddAchievementCount(name)` raises: "save" + name + "Count" ("saveOrderCount").
inline std::string AchievementCount(std::string_view name) { return Flag(name) + "Count"; }
// What an `Achievement` row watches: "save" + its `saveCountCode` ("OrderCount"), any integer key.
inline std::string Counter(std::string_view countCode) { return Flag(countCode); }

// --- Progress: daily missions -------------------------------------------------------------
// A mission's progress today, "save" + the code a place reports (`SaveDailyMission(code)`); the
// daily reset deletes them.
inline constexpr std::string_view TodayOrder = "saveTodayOrder";
inline constexpr std::string_view TodayFriendsRoom = "saveTodayFriendsRoom";
inline constexpr std::string_view TodayPubRoom = "saveTodayPubRoom";
inline constexpr std::string_view TodayTownStore = "saveTodayTownStore";
inline constexpr std::string_view TodayFishing = "saveTodayFishing";
inline constexpr std::string_view TodayForest = "saveTodayForest";
inline constexpr std::string_view TodayEgg = "saveTodayEgg";
inline constexpr std::string_view TodayCatAnimation = "saveTodayCatAnimation";
inline constexpr std::string_view TodayFurniture = "saveTodayFurniture";
// Every one the game reports: a `DailyMissions` row counting anything else never moves.
inline constexpr std::array DailyMissionCounts{TodayOrder,     TodayFriendsRoom,  TodayPubRoom,
                                               TodayTownStore, TodayFishing,      TodayForest,
                                               TodayEgg,       TodayCatAnimation, TodayFurniture};

// --- Presentation: weather, tutorials ------------------------------------------------------
inline constexpr std::string_view WeatherNight = "saveWeatherNight";
// This hour's draw, 0 to 4; 0 is rain.
inline constexpr std::string_view WeatherRain = "saveWeatherRain";
// The hour of the last weather draw; the daily reset deletes it.
inline constexpr std::string_view ExitHour = "saveExitHour";
// 1 once the tutorial of that `Tutorial` row was shown.
inline std::string Tutorial(int row) { return "saveTutorial" + std::to_string(row); }

// --- Witch room ----------------------------------------------------------------------------
// 1 once the home scene wrote the new game's room, cat and home.
inline constexpr std::string_view Default = "saveDefault";
inline std::string CatAnimation(std::string_view animation) { return "saveCatAnimation" + std::string(animation); }
// 0 shows the "new" badge on the cat editor's tab of that character.
inline std::string CatAnimationCategory_New(std::string_view who) {
  return "saveCatAnimationCategory_New" + std::string(who);
}
inline constexpr std::string_view EditCat_New = "saveEditCat_New";

// --- Town store ----------------------------------------------------------------------------
// The first talks with the store keeper and the workshop keeper; main-menu buttons open on them.
inline constexpr std::string_view Store = "saveStore";
inline constexpr std::string_view WorkShop = "saveWorkShop";
inline constexpr std::string_view UnlockStore = "saveUnlockStore";
// 1 shows the store's mark on the map (a townsperson newly met): unlike the other "_New" marks,
// where 0 is the badge.
inline constexpr std::string_view Store_New = "saveStore_New";

// --- Witch farm ----------------------------------------------------------------------------
// Each place's own flag is set by its unlock magic; the "Unlock" one by the level that offers it.
inline constexpr std::string_view AlchemyRoom = "saveAlchemyRoom";
inline constexpr std::string_view UnlockAlchemyRoom = "saveUnlockAlchemyRoom";
inline constexpr std::string_view Crops01 = "saveCrops01";
inline constexpr std::string_view Crops02 = "saveCrops02";
inline constexpr std::string_view UnlockCrops02 = "saveUnlockCrops02";
inline constexpr std::string_view Owl = "saveOwl";
inline constexpr std::string_view UnlockOwl = "saveUnlockOwl";
inline constexpr std::string_view WitchPot = "saveWitchPot";

// --- Gathering grounds ---------------------------------------------------------------------
inline constexpr std::string_view Farm = "saveFarm";
// 1 once every pet of the farm store is owned.
inline constexpr std::string_view FarmStore = "saveFarmStore";
// 1 when the pet with this `Pet` id is owned.
inline std::string FarmPet(int petId) { return "saveFarmPet" + std::to_string(petId); }
// 1 once the player has started fishing; from then on the pond asks for Lari's talk first.
inline constexpr std::string_view Fishing = "saveFishing";
// The bear and the ghost block the forest and the mine until their magic; the "Unlock" codes
// only give the level that offers it.
inline constexpr std::string_view Bear = "saveBear";
inline constexpr std::string_view UnlockBear = "saveUnlockBear";
inline constexpr std::string_view Ghost = "saveGhost";
inline constexpr std::string_view UnlockGhost = "saveUnlockGhost";
inline constexpr std::string_view UnlockMine = "saveUnlockMine";
// Today's mine: its `Mine` id, 1 once drawn (the daily reset deletes it), 1 once entered.
inline constexpr std::string_view MineType = "saveMineType";
inline constexpr std::string_view MineResetDay = "saveMineResetDay";
inline constexpr std::string_view MineClear = "saveMineClear";

// --- Town and neighbours -------------------------------------------------------------------
// Set when the locked town-hall door is tapped and the elder first speaks.
inline constexpr std::string_view Order = "saveOrder";
// An order slot of the board (0 or 1): its order id (0 = none drawn), its asker and the orders
// done or skipped this cycle.
inline std::string OrderId(int slot) { return "saveOrderId" + std::to_string(slot); }
inline std::string OrderNpcName(int slot) { return "saveOrderNpcName" + std::to_string(slot); }
inline std::string OrderNpcIcon(int slot) { return "saveOrderNpcIcon" + std::to_string(slot); }
inline std::string OrderRemainCount(int slot) { return "saveOrderRemainCount" + std::to_string(slot); }
inline constexpr std::string_view FreeOrderId = "saveFreeOrderId";
inline constexpr std::string_view FreeOrderRemainCount = "saveFreeOrderRemainCount";
inline constexpr std::string_view FreeOrderNpcName = "saveFreeOrderNpcName";
inline constexpr std::string_view FreeOrderNpcIcon = "saveFreeOrderNpcIcon";
// Coins and deliveries still owed by a payout the game was closed in the middle of.
inline constexpr std::string_view OrderPayoutCoin = "saveOrderPayoutCoin";
inline constexpr std::string_view OrderPayoutCount = "saveOrderPayoutCount";
// 1 once the place button of that `Navigation` row played its first-appearance animation.
inline std::string MapBtnAni(int row) { return "saveMapBtnAni" + std::to_string(row); }
// The talk counter: dialogues held with that character; 0 means not yet met.
inline std::string NpcDialogue(std::string_view npc) { return "saveNpcDialogue" + std::string(npc); }
inline constexpr std::string_view Pub = "savePub";

// --- Ads and the admin panel ---------------------------------------------------------------
// Rewarded ads watched today; the daily reset deletes it.
inline constexpr std::string_view TodayAds = "saveTodayAds";
// Written only by the admin panel's default setting.
inline constexpr std::string_view GameStart = "saveGameStart";

// --- Flags the game sets, for the tables that name them ------------------------------------
// A flag nobody sets reads 0 for ever, so the content checker holds every code column to these.
//
// The flags a player has before the first level-up: the new game's fishing, and the home
// scene's first run, which every start passes through. Rows that must be open from the start
// (the first orders, the owl's first finds) can only use these.
inline constexpr std::array NewGameFlags{UnlockFishing, Default};
// Flags the game sets in play besides the `OpenMap` ones: first talks, unlock magics, first uses
// (the talk counters, `NpcDialogue`, count too).
inline constexpr std::array PlayFlags{UnlockFishing, Store, WorkShop,    Order,    GameStart, Crops01,
                                      Crops02,       Owl,   AlchemyRoom, WitchPot, Farm,      FarmStore,
                                      Fishing,       Bear,  Ghost,       Pub,      Default};
// Unlock flags the game reads, or looks up the level of, by name: each needs its `OpenMap` row.
inline constexpr std::array UnlocksByName{UnlockAlchemyRoom, UnlockBear, UnlockCrops02, UnlockGhost,
                                          UnlockOwl,         UnlockMine, UnlockStore};

// --- Countdowns ---------------------------------------------------------------------------
// A countdown named N keeps its length and the start of its current cycle under these two.
inline std::string MaxTime(std::string_view name) { return "save" + std::string(name) + "MaxTime"; }
inline std::string ResetTime(std::string_view name) { return "save" + std::string(name) + "ResetTime"; }
// A pet's production countdown: "saveFarmPet" + id + "MaxTime" / "ResetTime" (no stamp: a
// product waits to be collected).
inline std::string FarmPetCountdown(int petId) { return "FarmPet" + std::to_string(petId); }

// --- Forest
// What waits at forest spot n (n in decimal): the item's id (0: the spot is empty), its icon
// name and its rarity ("Normal", "Rare", "Epic"), drawn right after each pick.
inline std::string ForestItemId(int spot) { return "saveForestItemId" + std::to_string(spot); }
inline std::string ForestItemIcon(int spot) { return "saveForestItemIcon" + std::to_string(spot); }
inline std::string ForestItemRarity(int spot) { return "saveForestItemRarity" + std::to_string(spot); }
// Spot n's regrowth countdown: "saveForest" + n + "ResetTime" (no stamp: never picked).
inline std::string ForestCountdown(int spot) { return "Forest" + std::to_string(spot); }

// --- Crafting
// 0 or missing shows the "new" mark on the room's edit button (a piece given by crafting, the
// store or the pot waits to be placed); opening the editor writes 1.
inline constexpr std::string_view EditRoom_New = "saveEditRoom_New";
// --- Town store
// Store points: one per duplicate capsule, spent in the point store.
inline constexpr std::string_view MyStorePoint = "saveMyStorePoint";
// 1 once every piece of capsule machine i (the `NpcList` friend rows' order) is owned.
inline std::string NpcStoreComplete(int machine) { return "saveNpcStoreComplete" + std::to_string(machine); }
// 1 once the machine of that townsperson was opened: its sparkle stops.
inline std::string Store_NewNpc(std::string_view npc) { return std::string(Store_New).append(npc); }
// 0 shows the "new" mark on the home-edit button: a skin copy waits to be laid.
inline constexpr std::string_view EditHome_New = "saveEditHome_New";
// A room skin: 1 once owned, its copies not on a spot, and every copy made (new-game copies too).
inline std::string RoomSkin(int id) { return "saveRoomSkin" + std::to_string(id); }
inline std::string RoomSkinCount(int id) { return "saveRoomSkinCount" + std::to_string(id); }
inline std::string RoomSkinCount_WorkShop(int id) { return "saveRoomSkinCount_WorkShop" + std::to_string(id); }
// --- Room
// Where a furniture piece (by its `Furniture` image) stands in the witch's room, and its facing:
// 1 as drawn, -1 mirrored; any non-zero facing means the piece is in the room, 0 or missing that
// it waits in the editor's list. Withdrawing it deletes only the facing.
inline std::string FurniturePositionX(std::string_view image) { return "saveFurniturePositionX" + std::string(image); }
inline std::string FurniturePositionY(std::string_view image) { return "saveFurniturePositionY" + std::string(image); }
inline std::string FurniturePositionZ(std::string_view image) { return "saveFurniturePositionZ" + std::string(image); }
inline std::string FurnitureScaleX(std::string_view image) { return "saveFurnitureScaleX" + std::string(image); }
// 1 once the piece was placed at least once; until then its list button shows the new mark.
inline std::string Furniture_New(std::string_view image) { return "saveFurniture_New" + std::string(image); }
// 1 once the category tab was seen; 0 or missing shows its new mark.
inline std::string FurnitureCategory_New(std::string_view kind) {
  return "saveFurnitureCategory_New" + std::string(kind);
}
// --- Owl and alchemy
// The witch pot's step: 0 idle, 1 brewing (on the countdown "WitchPot"), 2 finished and waiting
// to be taken.
inline constexpr std::string_view WitchPotActive = "saveWitchPotActive";
// The piece in the pot, as it was when the brew started: its `Furniture` id, icon name, name in
// the language of that moment, and its cat animation ("none" for none).
inline constexpr std::string_view MakingFurnitureId = "saveMakingFurnitureId";
inline constexpr std::string_view MakingFurnitureIcon = "saveMakingFurnitureIcon";
inline constexpr std::string_view MakingFurnitureName = "saveMakingFurnitureName";
inline constexpr std::string_view MakingCatAnimation = "saveMakingCatAnimation";
// --- Books and options
// 1 once the cash of that `Collection` set was paid: a set pays once, for ever.
inline std::string GetCollectionReward(int setId) { return "saveGetCollectionReward" + std::to_string(setId); }
// The developer panel's cheats reach the home's level and the pub room's welcome gifts directly
// (the skin and store-point keys are the town store's, above).
inline constexpr std::string_view MyHomeLevel = "saveMyHomeLevel";
// 1 once the welcome gift of that friend's room was paid.
inline std::string NpcWelcomeGift(std::string_view npc) { return "saveNpcWelcomeGift" + std::string(npc); }
// --- Neighbours
// A friend's friendship, by the friend's `NpcList` key: the level last acknowledged (its
// level-up window confirmed and paid), the total of toys given, and the points within the level
// for the book's gauge.
inline std::string NpcLevel(std::string_view npc) { return "saveNpcLevel" + std::string(npc); }
inline std::string NpcExpTotal(std::string_view npc) { return "saveNpcExpTotal" + std::string(npc); }
inline std::string NpcExp(std::string_view npc) { return "saveNpcExp" + std::string(npc); }
// 1 once the room's top-level cash gift was paid (the welcome gift's key is with the books', above).
inline std::string NpcMaxLevelGift(std::string_view npc) { return "saveNpcMaxLevelGift" + std::string(npc); }
// 1: newly met in the pub room, the book's mark lights; 2: seen in the book.
inline std::string NpcNew(std::string_view npc) { return "saveNpcNew" + std::string(npc); }
// 1 once the friendship map's top-level gift was opened, and once the friendship is complete.
inline std::string Friendship_New(std::string_view npc) { return "saveFriendship_New" + std::string(npc); }
inline std::string FriendshipClear(std::string_view npc) { return "saveFriendshipClear" + std::string(npc); }
// 1 once reward stop `stop` (level stop + 1) of the friend's map was collected.
inline std::string NpcReward_Level(std::string_view npc, int stop) {
  return "saveNpcReward_Level" + std::string(npc) + std::to_string(stop);
}
// The pub room: 1 when visitor spot `spot` is seated this gift period; 1 once the friend's gift
// of this period was taken. The period itself is the countdown `PubGift`.
inline std::string NpcSpot(int spot) { return "saveNpcSpot" + std::to_string(spot); }
inline std::string NpcPubGift(std::string_view npc) { return "saveNpcPubGift" + std::string(npc); }
inline constexpr std::string_view PubGiftCountdown = "PubGift";
inline constexpr std::string_view NpcDialogueLynx = "saveNpcDialogueLynx";
// --- Ads and missions
// Mission row p of the `DailyMissions` table: offered (set at a daily reset while its open flag
// is set, never cleared) and collected today.
inline std::string DailyMissionActiveSlot(int p) { return "saveDailyMissionActiveSlot" + std::to_string(p); }
inline std::string DailyMissionGetReward(int p) { return "saveDailyMissionGetReward" + std::to_string(p); }
// How many missions today's reset offered.
inline constexpr std::string_view DailyMissionCount_Max = "saveDailyMissionCount_Max";
// 1 once today's completion reward (the potions) was taken: counting stops until the next reset.
inline constexpr std::string_view DailyMissionGetReward_Complete = "saveDailyMissionGetReward_Complete";
// 1 lights the missions button's ready mark (the other way round from the "_New" seen marks).
inline constexpr std::string_view DailyMission_New = "saveDailyMission_New";

// --- Cats and home
// Where a cat animation (by its `CatAnimation` image) stands in the room, and its facing: 1 or
// -1; any non-zero facing means it is in the room, 0 or missing that it waits in the cat list.
inline std::string CatPositionX(std::string_view animation) { return "saveCatPositionX" + std::string(animation); }
inline std::string CatPositionY(std::string_view animation) { return "saveCatPositionY" + std::string(animation); }
inline std::string CatPositionZ(std::string_view animation) { return "saveCatPositionZ" + std::string(animation); }
inline std::string CatScaleX(std::string_view animation) { return "saveCatScaleX" + std::string(animation); }
// 1 once the animation was placed; until then its button in the cat list shows the new mark.
inline std::string CatAnimation_New(std::string_view animation) {
  return "saveCatAnimation_New" + std::string(animation);
}
// The home's level, 0 to 7 ("saveMyHomeLevel", above): each enlargement adds one.
// The image of the room skin on home spot i (the `HomeSpot` row's index).
inline std::string HomeSpot(int spot) { return "saveHomeSpot" + std::to_string(spot); }
// The room skin keys and "saveEditHome_New" (opening the home editor writes 1) are the town
// store's, above.
// The home's view when it was last looked around: the camera's x, y and zoom; no zoom saved yet
// (0) means the new game's view.
inline constexpr std::string_view MainCamPosX = "saveMainCamPosX";
inline constexpr std::string_view MainCamPosY = "saveMainCamPosY";
inline constexpr std::string_view MainCamSize = "saveMainCamSize";

}  // namespace savekey
