/*
 * Sets up the pub room once on entry and answers its talk and gift buttons. start() loads the
 * friends and the gift pool from the tables, labels the buttons with the friends' keys and shows
 * them by what is saved. Timer() then renews gifts and seating if the period has run out, and
 * ShowNpcSpot() shows the saved seating. Each button handler reads the tapped label as a friend's
 * key, saves the change and calls SetNpcMenu() to refresh the buttons.
 */
#include "Scripts/PubRoom/PubRoomManager.h"

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/ButtonEvents.h"

namespace {

constexpr const char* kLynx = "Lynx";

std::string tappedLabel() {
  const engine::GameObject* tapped = engine::tappedElement();
  return tapped ? tapped->tag() : std::string();
}

}  // namespace

// Set before start(), where DataItem() builds the name column from it: a language of `Ko` reads
// `name_Ko`.
void PubRoomManager::awake() { strLanguage = SavedLanguage(); }

void PubRoomManager::start() {
  maxTime = countdown.MaxTime();
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
  DataItem();
  // Has to come before SetTag(), SetNpcMenu() and Timer(), which all depend on the list filled
  // here.
  DataNpcList();
  SetTag();
  SetNpcMenu();
  for (const auto* list :
       {&witchCatList, &npcCatList_Lynx, &npcCatList_Claire, &npcCatList_Ella, &npcCatList_Ettie, &npcCatList_Kiwi,
        &npcCatList_Miu, &npcCatList_Tuxe, &foodList01, &foodList02, &foodList03}) {
    RandNpc(*list);
  }
  Timer();
  ShowNpcSpot();
  ShowHamsterScene();
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayPubRoom");
}

void PubRoomManager::DataItem() {
  intList_ItemId.clear();
  strList_ItemIcon.clear();
  strList_ItemName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["pubGift"].asInt() != 1) continue;
    // An item joins the pool if its open code's flag is set at this moment; a flag set during the
    // visit counts from the next entry.
    if (store().getInt(savekey::Flag(row["openCode"].asString())) == 0) continue;
    // The three lists grow together, so one draw in Open_Gift() fits the id, the icon and the
    // name.
    intList_ItemId.push_back(row["id"].asInt());
    strList_ItemIcon.push_back(row["image"].asString());
    strList_ItemName.push_back(row["name_" + strLanguage].asString());
  }
}

void PubRoomManager::DataNpcList() {
  strNpcList.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["category"].asString() == "friend") strNpcList.push_back(row["npc"].asString());
  }
}

void PubRoomManager::SetTag() {
  for (std::size_t i = 0; i < strNpcList.size(); ++i) {
    if (i < btnList_Talk.size() && btnList_Talk[i]) btnList_Talk[i]->setTag(strNpcList[i]);
    if (i < btnList_Gift.size() && btnList_Gift[i]) btnList_Gift[i]->setTag(strNpcList[i]);
  }
}

void PubRoomManager::SetNpcMenu() {
  setActive(btnTalk_Lynx, store().getInt(savekey::NpcDialogueLynx) == 0);
  for (std::size_t i = 0; i < strNpcList.size(); ++i) {
    const std::string& npc = strNpcList[i];
    // A friend not yet met has a talk button and no gift button; once met, the talk button goes
    // and the gift button shows until this period's gift is taken.
    const bool met = store().getInt(savekey::NpcDialogue(npc)) != 0;
    if (i < btnList_Talk.size()) setActive(btnList_Talk[i], !met);
    if (i < btnList_Gift.size()) setActive(btnList_Gift[i], met && store().getInt(savekey::NpcPubGift(npc)) == 0);
  }
}

void PubRoomManager::Timer() {
  // No elapsed time means the countdown has not been begun, as on a first visit. ResetGift()
  // begins it, so the read below has a start to measure from.
  if (!countdown.Elapsed()) {
    ResetGift();
    SaveRandNpcSpot();
  }
  countdown.ReadElapsed(totalSeconds);
  // At exactly its length the period still holds; one second more and the gifts are back.
  if (Countdown::Passed(maxTime, totalSeconds)) {
    ResetGift();
    SaveRandNpcSpot();
  }
}

void PubRoomManager::ResetGift() {
  // The buttons are shown directly because start() has already run SetNpcMenu() against the old
  // gift marks. Those marks are deleted next, so a later SetNpcMenu() agrees with what is shown.
  for (std::size_t i = 0; i < strNpcList.size() && i < btnList_Gift.size(); ++i) {
    setActive(btnList_Gift[i], store().getInt(savekey::NpcDialogue(strNpcList[i])) != 0);
  }
  for (const std::string& npc : strNpcList) store().deleteKey(savekey::NpcPubGift(npc));
  totalSeconds = 0;
  countdown.Begin();
}

void PubRoomManager::SaveRandNpcSpot() {
  occupySpot = 0;
  // An empty room is drawn again: the room always has someone in it. With no spot at all there
  // is nobody to seat.
  while (occupySpot == 0 && !npcList.empty()) {
    for (std::size_t i = 0; i < npcList.size(); ++i) {
      // The upper bound is left out, so this draws 0 or 1. Three spots drawing 1, 0, 1 save 0, 1,
      // 0 and bring occupySpot to 1; drawing 1, 1, 1 leaves it at 0 and all three are drawn again.
      const bool empty = engine::random().range(0, 2) == 1;
      setActive(npcList[i], !empty);
      store().setInt(savekey::NpcSpot(static_cast<int>(i)), empty ? 0 : 1);
      if (!empty) ++occupySpot;
    }
  }
}

void PubRoomManager::ShowNpcSpot() {
  for (const auto& spot : npcList) setActive(spot, false);
  for (std::size_t i = 0; i < npcList.size(); ++i) {
    // Shows the saved seating whether or not Timer() has just drawn it, so a visit within the
    // period finds the same visitors.
    setActive(npcList[i], store().getInt(savekey::NpcSpot(static_cast<int>(i))) == 1);
  }
}

void PubRoomManager::RandNpc(const std::vector<engine::Ref<engine::GameObject>>& list) {
  if (list.empty()) return;
  // All entries are hidden before one is shown, so a list must hold alternatives for the same
  // place.
  for (const auto& entry : list) setActive(entry, false);
  setActive(list[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(list.size())))], true);
}

void PubRoomManager::ShowHamsterScene() { RandNpc(hamsterScene); }

void PubRoomManager::Open_NpcDialogueUnlock() {
  const std::string npc = tappedLabel();
  if (npc.empty()) return;
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(npc, "PubRoomLocked");
    dialogue->SaveNpcDialogue(npc);
  }
  SetNpcMenu();
  if (npc != kLynx) {
    store().setInt(savekey::NpcNew(npc), 1);
    store().setInt(savekey::Store_New, 1);
  }
}

void PubRoomManager::Open_Gift() {
  const std::string npc = tappedLabel();
  if (npc.empty()) return;
  // Saved before SetNpcMenu(), which reads this mark to hide the button, so a friend gives one
  // gift per period.
  store().setInt(savekey::NpcPubGift(npc), 1);
  SetNpcMenu();
  // The pool is never empty once the pub is open (its own treats open with it); a room without
  // one gives nothing rather than an item that does not exist.
  if (intList_ItemId.empty()) return;
  const auto r = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(intList_ItemId.size())));
  if (auto* inventory = InventoryManager::instance.get()) inventory->AddItem(intList_ItemId[r], 1);
  if (auto* reward = RewardManager::instance.get()) reward->OpenGiftReward(strList_ItemIcon[r], strList_ItemName[r]);
}

ENGINE_CLASS(PubRoomManager) {
  c.field("npcList", &PubRoomManager::npcList);
  c.field("btnList_Talk", &PubRoomManager::btnList_Talk);
  c.field("btnList_Gift", &PubRoomManager::btnList_Gift);
  c.field("btnTalk_Lynx", &PubRoomManager::btnTalk_Lynx);
  c.field("witchCatList", &PubRoomManager::witchCatList);
  c.field("npcCatList_Lynx", &PubRoomManager::npcCatList_Lynx);
  c.field("npcCatList_Claire", &PubRoomManager::npcCatList_Claire);
  c.field("npcCatList_Ella", &PubRoomManager::npcCatList_Ella);
  c.field("npcCatList_Ettie", &PubRoomManager::npcCatList_Ettie);
  c.field("npcCatList_Kiwi", &PubRoomManager::npcCatList_Kiwi);
  c.field("npcCatList_Miu", &PubRoomManager::npcCatList_Miu);
  c.field("npcCatList_Tuxe", &PubRoomManager::npcCatList_Tuxe);
  c.field("foodList01", &PubRoomManager::foodList01);
  c.field("foodList02", &PubRoomManager::foodList02);
  c.field("foodList03", &PubRoomManager::foodList03);
  c.field("hamsterScene", &PubRoomManager::hamsterScene);
  c.handler("Open_NpcDialogueUnlock", &PubRoomManager::Open_NpcDialogueUnlock);
  c.handler("Open_Gift", &PubRoomManager::Open_Gift);
}
