/*
 * Runs the owl's cycle: locked, asleep until the magic wakes it, home with a batch of finds, or
 * away on a timed errand. At scene start two saved flags and the countdown stamp pick the state;
 * while timerActive is set, each fixed step checks whether the errand is over. Tapping the
 * returned owl draws the finds, puts them in the bag and restarts the countdown, and a sequence
 * then reveals them one by one. Closing the window switches the picture to the owl being away.
 */
#include "Scripts/WitchFarm/OwlManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Town/UsingMagicManager.h"
#include "Scripts/WitchFarm/WitchFarmManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void OwlManager::awake() {
  if (!instance) instance = this;
}

void OwlManager::start() {
  // Has to come before SetStart(), whose Timer() call measures against it.
  maxTime = countdown.MaxTime();
  SetStart();
  setText(textConfirm, systemText(kConfirmText));
  setText(textTitle_Return, systemText(kReturnTitleText));
  setActive(witch_Magic_Owl, false);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, false);
}

void OwlManager::fixedUpdate() {
  if (timerActive) Timer();
}

void OwlManager::SetStart() {
  setActive(panelOwlReturn, false);
  setActive(imageEffect, false);
  // Both flags are 0 in a new game: an odd value reads as the owl still asleep.
  if (SavedFlag(savekey::UnlockOwl) == 0) {
    GetOpenLevel(savekey::CodeOf(savekey::UnlockOwl));
    LockedOwl();
    setActive(btn_Owl_UsingMagic, false);
  } else if (SavedFlag(savekey::Owl) == 0) {
    setActive(btn_Owl_UsingMagic, true);
    LockedOwl();
  } else {
    setActive(btn_Owl_UsingMagic, false);
    setActive(imageOwl_Locked, false);
    // An owl that never flew out, or whose stamp cannot be read, is home with its batch.
    if (!countdown.Elapsed()) {
      SetOwlReturn();
    } else {
      // Away is set first so that Timer() can overrule it and bring home an owl whose errand ended
      // while the game was closed.
      SetOwlOut();
      Timer();
    }
  }
}

// Finds the level by save code. Without a matching row openLevel keeps its former value; with
// several the last one counts, as the loop does not stop at the first.
void OwlManager::GetOpenLevel(std::string_view openCode) {
  for (const CSVRow& row : CSVReader::Read("CSV/OpenMap")) {
    if (row["saveCode"].asString() == openCode) openLevel = row["lv"].asInt();
  }
}

void OwlManager::LockedOwl() {
  setActive(imageOwl, false);
  setActive(imageOwl_Locked, true);
  setActive(btnOwl_return, false);
  setActive(btnShowOwlTimer, false);
  setActive(imageTimerOwl, false);
}

void OwlManager::SetOwlReturn() {
  setActive(btnShowOwlTimer, false);
  setActive(imageTimerOwl, false);
  setActive(btnOwl_return, true);
  // Undoes the lock that BtnOpenOwlReturn() puts on the button; without this the owl would pay
  // only one batch until the scene is opened again.
  if (btnOwl_return) btnOwl_return->interactable = true;
  setActive(imageOwl, true);
  timerActive = false;
}

// The timer picture starts hidden behind its button. The two swap places through the show and hide
// handlers, while the countdown goes on whichever is visible.
void OwlManager::SetOwlOut() {
  setActive(btnShowOwlTimer, true);
  setActive(imageTimerOwl, false);
  setActive(btnOwl_return, false);
  setActive(imageOwl, false);
  timerActive = true;
}

void OwlManager::ResetTime() {
  totalSeconds = 0;
  countdown.Begin();
}

bool OwlManager::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

// Once the owl is home SetOwlReturn() clears timerActive, so this is not called again until the
// window closes on the next batch.
void OwlManager::Timer() {
  // A stamp gone or unreadable is an errand that never began: the owl is home.
  if (!TimeSetting() || Countdown::ShowRemaining(textTimer, maxTime, totalSeconds, world().deltaTime())) {
    SetOwlReturn();
  }
}

void OwlManager::Btn_ShowTimer_Owl() {
  setActive(imageTimerOwl, true);
  setActive(btnShowOwlTimer, false);
}

void OwlManager::Btn_HideTimer_Owl() {
  setActive(imageTimerOwl, false);
  setActive(btnShowOwlTimer, true);
}

void OwlManager::BtnOpenOwlReturn() {
  // The batch goes into the bag right here, before the window even shows. The owl stays in the
  // picture during the reveal, so without this a second tap would pay a second batch.
  if (!btnOwl_return || !btnOwl_return->interactable) return;
  // The button stays locked while the window is open: only SetOwlReturn() frees it, and
  // timerActive is still false, so no fixed step can call that in the meantime.
  btnOwl_return->interactable = false;
  UITouch::boolUIOn = true;
  // The lists are filled anew before the draws, so a place opened since the last batch already
  // counts.
  DataItem();
  RandItem(intList_ItemIdList_Normal, strList_ItemIconList_Normal, imageList_Normal);
  RandItem(intList_ItemIdList_Rare, strList_ItemIconList_Rare, imageList_Rare);
  SetToy();
  ShowRareIcon();
  // The next errand counts from this moment: a game closed with the window open finds the owl
  // away and its finds in the bag.
  ResetTime();
  setActive(panelOwlReturn, true);
}

void OwlManager::BtnCloseOwlReturn() {
  setActive(panelOwlReturn, false);
  UITouch::boolUIOn = false;
  // Polling resumes only now, though the countdown has run since the tap: a window left open for
  // 20 seconds takes 20 seconds off the wait that follows.
  SetOwlOut();
}

// Fills two pairs of lists, ids and icon names, which RandItem() reads with one shared index, so
// an entry has to go into both lists of its pair. Without the clearing, finds would pile up with
// each tap.
void OwlManager::DataItem() {
  intList_ItemIdList_Normal.clear();
  strList_ItemIconList_Normal.clear();
  intList_ItemIdList_Rare.clear();
  strList_ItemIconList_Rare.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["owl"].asInt() != 1) continue;
    // Only finds of places the player has already opened.
    if (store().getInt(savekey::Flag(row["openCode"].asString())) <= 0) continue;
    // A row with any other rarity goes into neither pair and cannot be drawn.
    const std::string rarity = row["rarity"].asString();
    if (rarity == "normal") {
      intList_ItemIdList_Normal.push_back(row["id"].asInt());
      strList_ItemIconList_Normal.push_back(row["image"].asString());
    } else if (rarity == "rare") {
      intList_ItemIdList_Rare.push_back(row["id"].asInt());
      strList_ItemIconList_Rare.push_back(row["image"].asString());
    }
  }
}

void OwlManager::RandItem(const std::vector<int>& intIdist, const std::vector<std::string>& strImageList,
                          const std::vector<engine::Ref<engine::Image>>& imageListName) {
  // The tables give each rarity at least one find from the owl's level on; should a list still
  // be empty, its slots keep their last pictures and nothing is added for them.
  if (intIdist.empty()) return;
  for (const auto& slot : imageListName) {
    // One draw for each slot, free to repeat: three slots over two finds must give a duplicate.
    // The same index picks icon and id, so the picture matches what goes into the bag.
    const auto pick = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(intIdist.size())));
    if (slot) slot->sprite = "Icon/Inventory/I_" + strImageList[pick];
    // Stands outside the slot check, so an unassigned picture does not cost the player the find.
    if (auto* bag = InventoryManager::instance.get()) bag->AddItem(intIdist[pick], 1);
  }
}

void OwlManager::SetToy() {
  // Without the Pub flag no toys are added and the count text is left alone; ShowList() keeps
  // bg_Toy hidden by the same flag.
  if (SavedFlag(savekey::Pub) == 0) return;
  const int toys = engine::random().range(kFewestToys, itemMax_Toy);
  setText(textToyCount, "x" + std::to_string(toys));
  if (auto* bag = InventoryManager::instance.get()) bag->AddItem(kToyItemId, toys);
}

void OwlManager::ShowRareIcon() {
  // Everything is hidden before the sequence starts, or the last batch's items would show at once.
  setActive(btn_confirm, false);
  for (const auto& item : itemList_All) setActive(item, false);
  setActive(bg_Toy, false);
  startSequence(ShowList());
}

// Reveals the items in list order and the confirm button last. Five items take the opening wait,
// five steps and the closing wait. Nothing is added to the bag here, so a sequence cut short loses
// no finds.
engine::Sequence OwlManager::ShowList() {
  co_await engine::seconds(kRevealWaitSeconds);
  for (const auto& item : itemList_All) {
    co_await engine::seconds(kRevealStepSeconds);
    setActive(item, true);
  }
  setActive(bg_Toy, SavedFlag(savekey::Pub) != 0);
  co_await engine::seconds(kConfirmWaitSeconds);
  setActive(btn_confirm, true);
}

void OwlManager::OpenUsingMagic() {
  // Hidden first, so that a second tap cannot start the magic again.
  setActive(btn_Owl_UsingMagic, false);
  setActive(witch_Magic_Owl, true);
  setActive(hamsterScene01, true);
  if (auto* farm = WitchFarmManager::instance.get()) farm->Menu_Hide();
  // Saved before the show: a game closed in the middle finds the owl awake and home.
  store().setInt(savekey::Owl, 1);
  startSequence(WaitUnlockMap());
}

// The owl's picture appears early, but btnOwl_return, hidden by LockedOwl(), comes back only with
// SetOwlReturn() at the end, after the menu has returned. No stamp is written: the first errand
// begins when the first batch is taken.
engine::Sequence OwlManager::WaitUnlockMap() {
  co_await engine::seconds(kEffectSeconds);
  setActive(imageEffect, true);
  co_await engine::seconds(kWakeSeconds);
  setActive(imageOwl_Locked, false);
  setActive(imageOwl, true);
  setActive(hamsterScene01, false);
  setActive(hamsterScene02, true);
  if (auto* banner = UsingMagicManager::instance.get()) banner->OpenUsingMagic(kMagicCode);
  co_await engine::seconds(WitchFarmManager::magicClosingTime);
  setActive(imageEffect, false);
  setActive(witch_Magic_Owl, false);
  if (auto* farm = WitchFarmManager::instance.get()) farm->Menu_Show();
  SetOwlReturn();
}

// Of these handlers only BtnOpenOwlReturn() checks whether it may run, through its button's
// interactable state; the others act on each call.
ENGINE_CLASS(OwlManager) {
  c.field("panelOwlReturn", &OwlManager::panelOwlReturn);
  c.field("btn_Owl_UsingMagic", &OwlManager::btn_Owl_UsingMagic);
  c.field("imageEffect", &OwlManager::imageEffect);
  c.field("btnOwl_return", &OwlManager::btnOwl_return);
  c.field("btn_confirm", &OwlManager::btn_confirm);
  c.field("textConfirm", &OwlManager::textConfirm);
  c.field("imageOwl_Locked", &OwlManager::imageOwl_Locked);
  c.field("imageOwl", &OwlManager::imageOwl);
  c.field("imageTimerOwl", &OwlManager::imageTimerOwl);
  c.field("textTimer", &OwlManager::textTimer);
  c.field("textTitle_Return", &OwlManager::textTitle_Return);
  c.field("btnShowOwlTimer", &OwlManager::btnShowOwlTimer);
  c.field("witch_Magic_Owl", &OwlManager::witch_Magic_Owl);
  c.field("hamsterScene01", &OwlManager::hamsterScene01);
  c.field("hamsterScene02", &OwlManager::hamsterScene02);
  c.field("imageList_Normal", &OwlManager::imageList_Normal);
  c.field("imageList_Rare", &OwlManager::imageList_Rare);
  c.field("itemList_All", &OwlManager::itemList_All);
  c.field("bg_Toy", &OwlManager::bg_Toy);
  c.field("textToyCount", &OwlManager::textToyCount);
  c.field("maxTime", &OwlManager::maxTime);
  c.field("totalSeconds", &OwlManager::totalSeconds);
  c.field("timerActive", &OwlManager::timerActive);
  c.field("openLevel", &OwlManager::openLevel);
  c.field("itemMax_Toy", &OwlManager::itemMax_Toy);
  c.handler("BtnOpenOwlReturn", &OwlManager::BtnOpenOwlReturn);
  c.handler("BtnCloseOwlReturn", &OwlManager::BtnCloseOwlReturn);
  c.handler("Btn_ShowTimer_Owl", &OwlManager::Btn_ShowTimer_Owl);
  c.handler("Btn_HideTimer_Owl", &OwlManager::Btn_HideTimer_Owl);
  c.handler("OpenUsingMagic", &OwlManager::OpenUsingMagic);
  c.liveInstance(&OwlManager::instance);
}
