/*
 * Edits the saved state from developer buttons, most of them through a direct write to the store
 * under a savekey name. awake decides whether the panel exists in this run and prepares resetTime,
 * the backdated stamp that the buttons finishing a countdown write. Buttons that cover a whole
 * category walk a CSV table and write one or two keys per row, while the money buttons share two
 * helpers that also redraw the balance. Wiping the game is a separate path: GameReset asks,
 * Btn_GameResetConfirm wipes and sets wiping_, and from then on the only way out is a quit.
 */
#include "Scripts/Admin/AdminManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/GameSettings.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/Saturating.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Store.h"

namespace {

constexpr int kWitchPotionId = 100101;
constexpr int kToyId = 100201;
constexpr int kWitchPotionsGiven = 3;
constexpr int kToysGiven = 100;
constexpr int kItemMax = 100;
constexpr int kCoinStep = 10000;
// Bounds only what Coin_Max writes. Coin_Add does not look at it, so a tap on each in turn gives
// 1000000 and then 1010000.
constexpr int kCoinMax = 1000000;
constexpr int kCashStep = 100;
constexpr int kCashMax = 100000;
constexpr int kStorePointStep = 100;
constexpr int kSkinCount = 8;
constexpr int kHomeLevelMax = 7;
// Written as the count itself, not added to it, so a second tap leaves 3000.
constexpr int kAchievementCount = 3000;
// Spots are numbered from 0, so the keys run from 0 to 14.
constexpr int kForestSpots = 15;

// Takes the bare table name and adds the folder: table("Pet") reads "CSV/Pet".
const CSVTable& table(const char* name) { return CSVReader::Read(std::string("CSV/") + name); }

// In a scene without a money manager the stored amount still changes; only the redraw is skipped.
void showMoney() {
  if (auto* money = MyMoneyManager::instance.get()) money->ShowMyMoney();
}

}  // namespace

// Runs before any button can be used, and the early exit leaves instance empty, so nothing that
// asks for the panel finds one.
void AdminManager::awake() {
  // A player's game has no developer panel at all: nothing of it is left to tap or to name.
  if (!gamesetting::developerPanel()) {
    // wiping_ is still false here, so removing the panel this way does not make onDestroy ask for
    // a quit.
    world().destroy(gameObject());
    return;
  }
  // The first manager keeps the slot; a later one does not replace it while it is filled.
  if (!instance) instance = this;
  // Goes back 108000 seconds: created at 12:00 on the 10th, the stamp reads 06:00 on the 9th. It
  // is taken once, so a button tapped later in the session writes a stamp that lies even further
  // back.
  resetTime = engine::addSeconds(engine::clock().now(), -kFinishedAgoSeconds);
  setActive(panelAdmin, false);
  setActive(panelGameReset, false);
}

// Raises the shared UI flag that Btn_CloseAdmin lowers again, so the two belong together. The ad
// count is read only here: after AdsCount_Reset the old number stays on screen until the panel is
// opened again.
void AdminManager::Btn_OpenAdmin() {
  UITouch::boolUIOn = true;
  setActive(panelAdmin, true);
  setText(textAdsCount, "Ads " + std::to_string(store().getInt(savekey::TodayAds)));
}

void AdminManager::Btn_CloseAdmin() {
  UITouch::boolUIOn = false;
  setActive(panelAdmin, false);
}

// One stray tap must not wipe a game: the wipe waits for a second, deliberate one.
void AdminManager::GameReset() {
  // Once the wipe has begun, asking again would overwrite the closing message and bring back the
  // two buttons.
  if (wiping_) return;
  setText(textGameReset, systemText(kResetQuestionText));
  setText(textGameResetConfirm, systemText(kConfirmText));
  setText(textGameResetCancel, systemText(kCancelText));
  setActive(btnGameResetConfirm, true);
  setActive(btnGameResetCancel, true);
  setActive(panelGameReset, true);
}

// Cancelling is possible only before the confirmation. Afterwards the panel has to stay up, as it
// shows the closing message until the game quits.
void AdminManager::Btn_GameResetCancel() {
  if (wiping_) return;
  setActive(panelGameReset, false);
}

// Carries out the wipe in a fixed order: block further taps, fetch the message, wipe and seal,
// show the message, then start the wait before the quit.
void AdminManager::Btn_GameResetConfirm() {
  if (wiping_) return;
  // Never set back to false. It turns away repeated taps, which would wipe again and start a
  // second wait, and it tells onDestroy that the game must close.
  wiping_ = true;
  // The text is looked up before the wipe: afterwards the language itself is gone.
  const std::string done = systemText(kResetDoneText);
  store().deleteAllAndSeal();
  setText(textGameReset, done);
  setActive(btnGameResetConfirm, false);
  setActive(btnGameResetCancel, false);
  // The wait runs as a sequence, so this handler returns at once and the message can be drawn
  // meanwhile.
  startSequence(QuitAfterWipe());
}

// A scene that goes away during the wait (a daily reset reloads the room) ends the wait too;
// the game must still close on the sealed save rather than play on without saving.
void AdminManager::onDestroy() {
  // In an ordinary scene change wiping_ is false and the game goes on.
  if (wiping_) engine::device().requestQuit();
}

engine::Sequence AdminManager::QuitAfterWipe() {
  co_await engine::seconds(kQuitSeconds);
  engine::device().requestQuit();
}

void AdminManager::AdsCount_Reset() { store().deleteKey(savekey::TodayAds); }

// Overwrites these five values and leaves the rest of the save as it is. Coins become 10000 and
// cash 100 whatever they were, without the redraw the money buttons do. The level goes back to 1
// without touching any unlock flag.
void AdminManager::DefaultSetting() {
  store().setInt(savekey::GameStart, 1);
  store().setInt(savekey::UnlockFishing, 1);
  store().setInt(savekey::MyLevel, 1);
  store().setInt(savekey::MyCoin, 10000);
  store().setInt(savekey::MyCash, 100);
}

// Covers each row of the table, potions included, unlike SetItemCounts. The count is written as 0,
// while the collection mark is removed altogether.
void AdminManager::Inventory_Reset() {
  for (const CSVRow& row : table("Inventory")) {
    const int id = row["id"].asInt();
    store().setInt(savekey::MyInventoryCount(id), 0);
    store().deleteKey(savekey::MyCollection(id));
  }
}

// Potions are left alone: their stock belongs to the day, and the potion button gives them.
void AdminManager::SetItemCounts(bool toMax) {
  for (const CSVRow& row : table("Inventory")) {
    if (row["kind"].asString() == "potion") continue;
    const int id = row["id"].asInt();
    const std::string count = savekey::MyInventoryCount(id);
    // With 7 in stock, adding gives 8 and the maximum gives 100. The maximum is a plain overwrite,
    // so a stock of 150 drops to 100. SaturatingAdd keeps repeated taps from overflowing the
    // count.
    store().setInt(count, toMax ? kItemMax : SaturatingAdd(store().getInt(count), 1));
    // Marks the item as collected too, so a stock given here does not stay without its collection
    // entry.
    store().setInt(savekey::MyCollection(id), 1);
  }
}

void AdminManager::Inventory_Add() { SetItemCounts(false); }

void AdminManager::Inventory_Max() { SetItemCounts(true); }

// Reads the balance, adds and writes it back before the redraw, so the display is asked to refresh
// only once the new amount is stored. A balance of 25000 coins becomes 35000 with one Coin_Add.
void AdminManager::AddMoney(std::string_view key, int add) {
  store().setInt(key, SaturatingAdd(store().getInt(key), add));
  showMoney();
}

// Replaces the balance whatever it was, so a Max button can also lower it: 1010000 coins become
// 1000000.
void AdminManager::SetMoney(std::string_view key, int value) {
  store().setInt(key, value);
  showMoney();
}

void AdminManager::Coin_Add() { AddMoney(savekey::MyCoin, kCoinStep); }
void AdminManager::Coin_Reset() { SetMoney(savekey::MyCoin, 0); }
void AdminManager::Coin_Max() { SetMoney(savekey::MyCoin, kCoinMax); }
void AdminManager::Cash_Add() { AddMoney(savekey::MyCash, kCashStep); }
void AdminManager::Cash_Reset() { SetMoney(savekey::MyCash, 0); }
void AdminManager::Cash_Max() { SetMoney(savekey::MyCash, kCashMax); }

void AdminManager::LevelUp() {
  const int level = SaturatingAdd(store().getInt(savekey::MyLevel), 1);
  // Must be stored before LevelUpEvent, which takes no argument and reads the level back from the
  // store.
  store().setInt(savekey::MyLevel, level);
  setText(textMyLevel, "My Lv : " + std::to_string(level));
  LevelUpEvent();
}

// Sets the flags of rows whose lv equals the current level exactly. Going from 4 to 5 handles the
// rows for 5 and does not revisit those for 4 or below. As a button of its own it repeats this for
// the present level without raising it.
void AdminManager::LevelUpEvent() {
  const int level = store().getInt(savekey::MyLevel);
  for (const CSVRow& row : table("OpenMap")) {
    if (row["lv"].asInt() == level) store().setInt(savekey::Flag(row["saveCode"].asString()), 1);
  }
}

// Marks each piece as owned, the same mark the alchemy book checks before it offers a piece for
// brewing.
void AdminManager::Furniture_Save() {
  for (const CSVRow& row : table("Furniture")) store().setInt(savekey::MyCollection(row["id"].asInt()), 1);
}

// Writes 0 instead of removing the key; the alchemy book counts any value other than 0 as owned,
// so these pieces can be brewed again.
void AdminManager::Furniture_Reset() {
  for (const CSVRow& row : table("Furniture")) store().setInt(savekey::MyCollection(row["id"].asInt()), 0);
}

// A skin needs two entries, its own flag and its count, and each skin gets the same count of 8.
void AdminManager::RoomSkin_Save() {
  for (const CSVRow& row : table("RoomSkin")) {
    const int id = row["id"].asInt();
    store().setInt(savekey::RoomSkin(id), 1);
    store().setInt(savekey::RoomSkinCount(id), kSkinCount);
  }
}

void AdminManager::HomeLevel_Reset() { store().deleteKey(savekey::MyHomeLevel); }
void AdminManager::HomeLevel_Max() { store().setInt(savekey::MyHomeLevel, kHomeLevelMax); }

// Moves only the stamp and leaves the pot's step alone. A running brew of 86400 seconds then
// counts as over, since at least 108000 have passed, and the pot finishes it through its own
// timer. With an idle pot the stamp starts nothing.
void AdminManager::WitchPot_Complete() {
  store().setString(savekey::ResetTime("WitchPot"), engine::formatStamp(resetTime));
}

void AdminManager::Crops01_Complete() {
  store().setString(savekey::ResetTime("Crops01"), engine::formatStamp(resetTime));
}

// Goes through the inventory manager instead of the store, so without one in the scene the tap
// does nothing. Each tap gives 3.
void AdminManager::WitchPotion_Add() {
  if (auto* bag = InventoryManager::instance.get()) bag->AddItem(kWitchPotionId, kWitchPotionsGiven);
}

void AdminManager::Toy_Add() {
  if (auto* bag = InventoryManager::instance.get()) bag->AddItem(kToyId, kToysGiven);
}

// Removes the stored count directly, past the inventory manager, and leaves the toy's collection
// mark in place.
void AdminManager::Toy_Reset() { store().deleteKey(savekey::MyInventoryCount(kToyId)); }

void AdminManager::Crops02_Reset() { store().setInt(savekey::Crops02, 0); }
void AdminManager::Crops02_Save() { store().setInt(savekey::Crops02, 1); }

void AdminManager::Weather_Night() { store().setInt(savekey::WeatherNight, 1); }
void AdminManager::Weather_Day() { store().setInt(savekey::WeatherNight, 0); }

// The weather shows rain for a draw of 0 and sun for any other: each button writes the sky it
// names (until the next hour's draw).
void AdminManager::Weather_Rain() { store().setInt(savekey::WeatherRain, 0); }
void AdminManager::Weather_Sunny() { store().setInt(savekey::WeatherRain, 1); }

void AdminManager::Farm_Reset() { store().setInt(savekey::Farm, 0); }
void AdminManager::Farm_Save() { store().setInt(savekey::Farm, 1); }

// Clears the pets' own entries but not their countdown stamps, which FarmPet_TimeReset handles.
void AdminManager::FarmPet_Reset() {
  for (const CSVRow& row : table("Pet")) store().deleteKey(savekey::FarmPet(row["id"].asInt()));
}

void AdminManager::FarmPet_TimeReset() {
  for (const CSVRow& row : table("Pet")) {
    // The key is built in two steps: the pet id gives the countdown's name, and that name gives
    // the key of its stamp.
    store().setString(savekey::ResetTime(savekey::FarmPetCountdown(row["id"].asInt())), engine::formatStamp(resetTime));
  }
}

void AdminManager::Pub_Reset() { store().setInt(savekey::Pub, 0); }
void AdminManager::Pub_Save() { store().setInt(savekey::Pub, 1); }
// Removes the stamp, where the Complete buttons write an old one.
void AdminManager::PubGift_Reset() { store().deleteKey(savekey::ResetTime("PubGift")); }

// Builds each key by appending the npc column to saveCode, so saveCode must be the whole key up to
// the name. The same value goes to every row of the table.
void AdminManager::SetNpc(const std::string& saveCode, int saveCount) {
  for (const CSVRow& row : table("NpcList")) store().setInt(saveCode + row["npc"].asString(), saveCount);
}

void AdminManager::NpcDialogue_Save() { SetNpc(savekey::NpcDialogue(""), 1); }
void AdminManager::NpcDialogue_Reset() { SetNpc(savekey::NpcDialogue(""), 0); }

void AdminManager::FriendsRoom_WelcomeGift_Reset() {
  for (const CSVRow& row : table("NpcList")) store().setInt(savekey::NpcWelcomeGift(row["npc"].asString()), 0);
}

// Sets both counters to 3000, which also lowers a counter that already stood higher.
void AdminManager::Achive_OrderCount_Add() {
  store().setInt(savekey::AchievementCount("Order"), kAchievementCount);
  store().setInt(savekey::AchievementCount("Attend"), kAchievementCount);
}

void AdminManager::Forest_Reset() {
  for (int spot = 0; spot < kForestSpots; ++spot) store().deleteKey(savekey::ResetTime(savekey::ForestCountdown(spot)));
}

void AdminManager::ForestBear_Reset() { store().setInt(savekey::Bear, 0); }
void AdminManager::ForestBear_Save() { store().setInt(savekey::Bear, 1); }

// Clears the mine's reset day along with the ghost; Mine_Reset alone leaves the ghost's entry
// untouched.
void AdminManager::Ghost_Reset() {
  store().deleteKey(savekey::Ghost);
  Mine_Reset();
}

void AdminManager::Mine_Reset() { store().deleteKey(savekey::MineResetDay); }

// Counts back from the moment of the tap, not from resetTime: tapped at 15:00, it stamps 11:00 of
// the same day.
void AdminManager::Owl_Return() {
  store().setString(savekey::ResetTime("Owl"),
                    engine::formatStamp(engine::addSeconds(engine::clock().now(), -kOwlReturnAgoSeconds)));
}

void AdminManager::StorePoint_Reset() { store().setInt(savekey::MyStorePoint, 0); }

// Adds to the saved points, so 250 becomes 350.
void AdminManager::StorePoint_Add() {
  store().setInt(savekey::MyStorePoint, SaturatingAdd(store().getInt(savekey::MyStorePoint), kStorePointStep));
}

// Each animation is recorded twice, once by image and once by id. CatAnimation_Reset removes the
// same pair, so a key added to one loop belongs in the other as well.
void AdminManager::CatAnimation_Save() {
  for (const CSVRow& row : table("CatAnimation")) {
    store().setInt(savekey::CatAnimation(row["image"].asString()), 1);
    store().setInt(savekey::MyCollection(row["id"].asInt()), 1);
  }
}

void AdminManager::CatAnimation_Reset() {
  for (const CSVRow& row : table("CatAnimation")) {
    store().deleteKey(savekey::CatAnimation(row["image"].asString()));
    store().deleteKey(savekey::MyCollection(row["id"].asInt()));
  }
}

// Touches only the reward entries, keyed by collection id; the marks of the collected things stay.
void AdminManager::Collection_Reset() {
  for (const CSVRow& row : table("Collection")) store().deleteKey(savekey::GetCollectionReward(row["id"].asInt()));
}

// Writes the same kind of flag as LevelUpEvent, but for each row at once and without regard to the
// level.
void AdminManager::MenuBtn_Save() {
  for (const CSVRow& row : table("MainBtn")) store().setInt(savekey::Flag(row["unlockCode"].asString()), 1);
}

// Registers fields and button handlers under string names. Renaming a method in C++ does not
// change its string, and a new button method needs its own line here. SetNpc takes arguments and
// is not registered; the parameterless NpcDialogue buttons call it.
ENGINE_CLASS(AdminManager) {
  c.field("panelAdmin", &AdminManager::panelAdmin);
  c.field("textMyLevel", &AdminManager::textMyLevel);
  c.field("textAdsCount", &AdminManager::textAdsCount);
  c.field("panelGameReset", &AdminManager::panelGameReset);
  c.field("textGameReset", &AdminManager::textGameReset);
  c.field("btnGameResetConfirm", &AdminManager::btnGameResetConfirm);
  c.field("btnGameResetCancel", &AdminManager::btnGameResetCancel);
  c.field("textGameResetConfirm", &AdminManager::textGameResetConfirm);
  c.field("textGameResetCancel", &AdminManager::textGameResetCancel);
  c.handler("Btn_OpenAdmin", &AdminManager::Btn_OpenAdmin);
  c.handler("Btn_CloseAdmin", &AdminManager::Btn_CloseAdmin);
  c.handler("GameReset", &AdminManager::GameReset);
  c.handler("Btn_GameResetConfirm", &AdminManager::Btn_GameResetConfirm);
  c.handler("Btn_GameResetCancel", &AdminManager::Btn_GameResetCancel);
  c.handler("AdsCount_Reset", &AdminManager::AdsCount_Reset);
  c.handler("DefaultSetting", &AdminManager::DefaultSetting);
  c.handler("Inventory_Reset", &AdminManager::Inventory_Reset);
  c.handler("Inventory_Add", &AdminManager::Inventory_Add);
  c.handler("Inventory_Max", &AdminManager::Inventory_Max);
  c.handler("Coin_Add", &AdminManager::Coin_Add);
  c.handler("Coin_Reset", &AdminManager::Coin_Reset);
  c.handler("Coin_Max", &AdminManager::Coin_Max);
  c.handler("Cash_Add", &AdminManager::Cash_Add);
  c.handler("Cash_Reset", &AdminManager::Cash_Reset);
  c.handler("Cash_Max", &AdminManager::Cash_Max);
  c.handler("LevelUp", &AdminManager::LevelUp);
  c.handler("LevelUpEvent", &AdminManager::LevelUpEvent);
  c.handler("Furniture_Save", &AdminManager::Furniture_Save);
  c.handler("Furniture_Reset", &AdminManager::Furniture_Reset);
  c.handler("RoomSkin_Save", &AdminManager::RoomSkin_Save);
  c.handler("HomeLevel_Reset", &AdminManager::HomeLevel_Reset);
  c.handler("HomeLevel_Max", &AdminManager::HomeLevel_Max);
  c.handler("WitchPot_Complete", &AdminManager::WitchPot_Complete);
  c.handler("Crops01_Complete", &AdminManager::Crops01_Complete);
  c.handler("WitchPotion_Add", &AdminManager::WitchPotion_Add);
  c.handler("Toy_Add", &AdminManager::Toy_Add);
  c.handler("Toy_Reset", &AdminManager::Toy_Reset);
  c.handler("Crops02_Reset", &AdminManager::Crops02_Reset);
  c.handler("Crops02_Save", &AdminManager::Crops02_Save);
  c.handler("Weather_Night", &AdminManager::Weather_Night);
  c.handler("Weather_Day", &AdminManager::Weather_Day);
  c.handler("Weather_Rain", &AdminManager::Weather_Rain);
  c.handler("Weather_Sunny", &AdminManager::Weather_Sunny);
  c.handler("Farm_Reset", &AdminManager::Farm_Reset);
  c.handler("Farm_Save", &AdminManager::Farm_Save);
  c.handler("FarmPet_Reset", &AdminManager::FarmPet_Reset);
  c.handler("FarmPet_TimeReset", &AdminManager::FarmPet_TimeReset);
  c.handler("Pub_Reset", &AdminManager::Pub_Reset);
  c.handler("Pub_Save", &AdminManager::Pub_Save);
  c.handler("PubGift_Reset", &AdminManager::PubGift_Reset);
  c.handler("NpcDialogue_Save", &AdminManager::NpcDialogue_Save);
  c.handler("NpcDialogue_Reset", &AdminManager::NpcDialogue_Reset);
  c.handler("FriendsRoom_WelcomeGift_Reset", &AdminManager::FriendsRoom_WelcomeGift_Reset);
  c.handler("Achive_OrderCount_Add", &AdminManager::Achive_OrderCount_Add);
  c.handler("Forest_Reset", &AdminManager::Forest_Reset);
  c.handler("ForestBear_Reset", &AdminManager::ForestBear_Reset);
  c.handler("ForestBear_Save", &AdminManager::ForestBear_Save);
  c.handler("Ghost_Reset", &AdminManager::Ghost_Reset);
  c.handler("Mine_Reset", &AdminManager::Mine_Reset);
  c.handler("Owl_Return", &AdminManager::Owl_Return);
  c.handler("StorePoint_Reset", &AdminManager::StorePoint_Reset);
  c.handler("StorePoint_Add", &AdminManager::StorePoint_Add);
  c.handler("CatAnimation_Save", &AdminManager::CatAnimation_Save);
  c.handler("CatAnimation_Reset", &AdminManager::CatAnimation_Reset);
  c.handler("Collection_Reset", &AdminManager::Collection_Reset);
  c.handler("MenuBtn_Save", &AdminManager::MenuBtn_Save);
  c.liveInstance(&AdminManager::instance);
}
