/*
 * Sets up the town store street from saved flags and opens each keeper's business after a first
 * talk. start chooses the buildings' looks and which button each keeper shows. Tapping a locked
 * keeper starts the dialogue and records whose it is; fixedUpdate then waits for the dialogue to
 * end and swaps in the business button. The saved dialogue value of each keeper decides between
 * the two buttons, both at start and after the talk.
 */
#include "Scripts/TownStore/TownStoreManager.h"

#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Presentation/MenuManager.h"
#include "Scripts/Global/Presentation/TutorialManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "engine/core/Registry.h"

namespace {

constexpr const char* kCharlotte = "Charlotte";
constexpr const char* kKen = "Ken";
constexpr const char* kWhere = "TownStoreLocked";
// "Ken's workshop makes wallpaper and floors": shown once his business opens.
constexpr int kWorkShopTutorial = 4;

// A nonzero saved dialogue value means the first talk has been counted; OpenFirstTalk has it saved
// through DialogueManager.
bool met(const char* npc) { return store().getInt(savekey::NpcDialogue(npc)) != 0; }

}  // namespace

void TownStoreManager::awake() {
  // The first live object keeps the slot; a later one does not replace it while it is set.
  if (!instance) instance = this;
}

void TownStoreManager::start() {
  const bool night = store().getInt(savekey::WeatherNight) != 0;
  // Until the store is unlocked, both of Charlotte's buttons are hidden, so her first talk cannot
  // be started. The night look also needs the unlock: a locked store at night does not show it.
  if (store().getInt(savekey::UnlockStore) != 0) {
    setActive(bgStoreBroken, false);
    setActive(bgSmoke, true);
    SetNpcDialogueBtn_Charlotte();
    setActive(bgStoreNight, night);
  } else {
    setActive(btnOpenStore, false);
    setActive(bgStoreNight, false);
    setActive(bgSmoke, false);
    setActive(btnNpcDialogue_Charlotte_Locked, false);
  }
  // Ken's side does not depend on the store unlock, so it is set up in both cases.
  SetNpcDialogueBtn_Ken();
  setActive(bgCarpenterNight, night);
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayTownStore");
}

void TownStoreManager::SetNpcDialogueBtn_Charlotte() {
  const bool open = met(kCharlotte);
  setActive(btnNpcDialogue_Charlotte_Locked, !open);
  setActive(btnOpenStore, open);
}

void TownStoreManager::SetNpcDialogueBtn_Ken() {
  const bool open = met(kKen);
  setActive(btnNpcDialogue_Ken_Locked, !open);
  setActive(btnOpenCraft, open);
}

// Shared first half of both locked buttons. It only starts the talk and leaves a note for
// fixedUpdate, which does the rest once the dialogue is over.
void TownStoreManager::OpenFirstTalk(const std::string& npc) {
  if (auto* dialogue = DialogueManager::instance.get()) {
    dialogue->ShowDialogue(npc, kWhere);
    // Counted as the talk starts: a player who leaves during it finds the business open.
    dialogue->SaveNpcDialogue(npc);
  }
  strNpc = npc;
  checkDialogueOngoing = true;
}

void TownStoreManager::Btn_OpenDialogue_Charlotte_Locked() {
  OpenFirstTalk(kCharlotte);
  // Hidden at once, so the talk cannot be started a second time while it runs; the store button
  // appears only when fixedUpdate sees the end.
  setActive(btnNpcDialogue_Charlotte_Locked, false);
  store().setInt(savekey::Store, 1);
}

void TownStoreManager::Btn_OpenDialogue_Ken_Locked() {
  OpenFirstTalk(kKen);
  setActive(btnNpcDialogue_Ken_Locked, false);
  store().setInt(savekey::WorkShop, 1);
}

void TownStoreManager::fixedUpdate() {
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  // Cleared before the follow-up, so one talk leads to one refresh and one tutorial call instead
  // of one on each physics step.
  checkDialogueOngoing = false;
  if (strNpc == kKen) {
    SetNpcDialogueBtn_Ken();
    if (auto* menu = MenuManager::instance.get()) menu->ControlMenuBtn();
    if (auto* tutorial = TutorialManager::instance.get()) tutorial->SetTutorial(kWorkShopTutorial);
    // The menu just showed every unlocked button again, the missions' too; a day whose missions
    // are all paid keeps that button away.
    if (SavedFlag(savekey::DailyMissionGetReward_Complete) == 1)
      if (auto* missions = DailyMissionsManager::instance.get()) missions->DailyMissionBtnHide();
  } else if (strNpc == kCharlotte) {
    SetNpcDialogueBtn_Charlotte();
  }
}

// checkDialogueOngoing and strNpc are left out: they describe a talk in progress and are set by
// the tap that starts it.
ENGINE_CLASS(TownStoreManager) {
  c.field("bgStoreBroken", &TownStoreManager::bgStoreBroken);
  c.field("bgStoreNight", &TownStoreManager::bgStoreNight);
  c.field("bgCarpenterNight", &TownStoreManager::bgCarpenterNight);
  c.field("bgSmoke", &TownStoreManager::bgSmoke);
  c.field("btnOpenStore", &TownStoreManager::btnOpenStore);
  c.field("btnOpenCraft", &TownStoreManager::btnOpenCraft);
  c.field("btnNpcDialogue_Charlotte_Locked", &TownStoreManager::btnNpcDialogue_Charlotte_Locked);
  c.field("btnNpcDialogue_Ken_Locked", &TownStoreManager::btnNpcDialogue_Ken_Locked);
  c.handler("Btn_OpenDialogue_Charlotte_Locked", &TownStoreManager::Btn_OpenDialogue_Charlotte_Locked);
  c.handler("Btn_OpenDialogue_Ken_Locked", &TownStoreManager::Btn_OpenDialogue_Ken_Locked);
  c.liveInstance(&TownStoreManager::instance);
}
