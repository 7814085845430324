/*
 * Runs one visit to a friend's room, with the saved total of friendship points as the source for
 * everything shown. Waking builds the level tables, and starting uses them to draw the friend, the
 * gauge and the texts. Giving toys raises the saved total and draws the gauge again; that drawing
 * compares the level reached with the saved one and opens the level-up window when they differ.
 * The cash and the new level are settled only by that window's confirm. The welcome dialogue is
 * followed by polling, and the panels share one input gate, so the order in which they close and
 * open matters.
 */
#include "Scripts/FriendsRoom/FriendsRoomManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Presentation/AudioManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/DialogueManager.h"
#include "Scripts/Global/Town/FriendsBookManager.h"
#include "Scripts/Global/Town/FriendshipLevel.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"

namespace {

// These numbers are handed to systemText while the room starts, so each must match the entry meant
// for its widget.
constexpr int kConfirmText = 201;
constexpr int kGiveItemText = 209;
constexpr int kOpenFriendshipMapText = 211;
constexpr int kGiveItemMessageText = 702;
constexpr int kLevelUpText = 703;

// A designer's 0.2 is a float a hair above 0.2 s; to the microsecond it is what was meant.
engine::Ticks designerSeconds(float seconds) {
  // The float 0.2 is about 0.200000003 as a double; times 1e6 it rounds to 200000, and dividing
  // again gives 0.2. Without this the hold interval would not shrink to exactly zero in equal
  // steps.
  return engine::ticksFromSeconds(std::round(static_cast<double>(seconds) * 1e6) / 1e6);
}

// Switching off first makes an object that is already active go through activation again; setting
// it active alone would change nothing.
void showAgain(const engine::Ref<engine::GameObject>& object) {
  setActive(object, false);
  setActive(object, true);
}

}  // namespace

// The language and the level table are ready before start, which reads both.
void FriendsRoomManager::awake() {
  instance = this;
  strLanguage = SavedLanguage();
  SetLevelTable();
}

// The list is emptied first, so a second call rebuilds the table instead of doubling it. The
// running sums and the top total both derive from the same rows, so they stay in step with each
// other.
void FriendsRoomManager::SetLevelTable() {
  intList_LevelExpTable.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/FriendsMap")) intList_LevelExpTable.push_back(row["exp"].asInt());
  intList_AddExpTable = RunningSums(intList_LevelExpTable);
  maxExp = MaxExpOf(intList_LevelExpTable);
}

void FriendsRoomManager::start() {
  if (auto* level = MyLevelManager::instance.get()) level->UIMenu_Close();
  ShowFriend();
  // The whole table is walked without stopping at a match, so if a friend had two rows the later
  // one would name them. The column is picked by the saved language.
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["npc"].asString() != strNpc) continue;
    setText(textNpcName, row["npcName_" + strLanguage].asString());
    setText(textNpcName_LevelUp, row["npcName_" + strLanguage].asString());
  }
  if (image_Npc) image_Npc->sprite = "Icon/Npc/I_" + strNpc;
  if (imageNpc_LevelUp) imageNpc_LevelUp->sprite = "Icon/Npc/I_" + strNpc;
  // This may open the level-up window, so the panel is closed further down only when no level is
  // pending.
  SetGage();
  SetCheckItemCount();
  setActive(panelGiveItem, false);
  // A level-up left unconfirmed at the last visit opens again here, with its cash still owed.
  if (pendingLevel == 0) setActive(panelLevelUp, false);
  setActive(panelWelcomeGift, false);
  // The effect belongs to a gift just given, so it is off when the room opens.
  setActive(imageEffect, false);
  setText(textConfirm_GiveItem, systemText(kConfirmText));
  setText(textConfirm_LevelUp, systemText(kConfirmText));
  setText(textMessage_GiveItme, systemText(kGiveItemMessageText));
  setText(textDescription_LevelUp, systemText(kLevelUpText));
  setText(textGiveItem, systemText(kGiveItemText));
  setText(textOpenFriendshipMap, systemText(kOpenFriendshipMapText));
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayFriendsRoom");
}

// Shows the visited friend's background, draws one variant for each friend, and then places the
// talk button. The last step relies on the draw, because it looks for the variant that was left
// active.
void FriendsRoomManager::ShowFriend() {
  for (const auto& background : bgList) setActive(background, background && background->name() == strNpc);
  for (const auto* variants :
       {&npcList_Claire, &npcList_Kiwi, &npcList_Ella, &npcList_Miu, &npcList_Tuxe, &npcList_Ettie}) {
    // All variants go off before the draw, so exactly one of a friend's figures is on afterwards,
    // whatever the scene had active.
    for (const auto& variant : *variants) setActive(variant, false);
    if (variants->empty()) continue;
    // The draw is used directly as an index, so it has to stay below the size; the empty list was
    // skipped just above for the same reason.
    const int r = engine::random().range(0, static_cast<int>(variants->size()));
    setActive((*variants)[static_cast<std::size_t>(r)], true);
  }
  for (const auto& figure : npcList_All) {
    // Of the visited friend's variants only the one just drawn is active, so the button follows
    // the figure the player sees and not a hidden one.
    if (!figure || !figure->activeSelf() || figure->name() != strNpc) continue;
    if (store().getInt(savekey::NpcWelcomeGift(strNpc)) == 0) {
      // The talk button floats one world unit (a hundred canvas units) over the friend.
      if (btnDialogue) {
        engine::RectTransform* button = btnDialogue->rect();
        const engine::RectTransform* friendRect = figure->rect();
        if (button && friendRect) {
          button->anchoredPosition = {friendRect->anchoredPosition.x, friendRect->anchoredPosition.y + 100.0f};
        } else {
          // Without canvas rectangles on both objects the same offset is made in world units, one
          // unit instead of a hundred.
          const engine::Vec3 at = figure->transform().localPosition;
          btnDialogue->transform().localPosition = {at.x, at.y + 1.0f, 0.0f};
        }
      }
      setActive(btnDialogue, true);
    } else {
      setActive(btnDialogue, false);
    }
  }
}

// The clamp keeps a saved total beyond the table at the top, so the maximum check can compare with
// maxExp and no surplus shows in the gauge.
int FriendsRoomManager::TotalExp() const { return SavedClamped(savekey::NpcExpTotal(strNpc), 0, maxExp); }

// Derives the level and the points within it from the total, then either saves the points or opens
// the level-up window. It is called at the start and after each gift, and it does nothing when the
// table is empty, since the sums are indexed below.
void FriendsRoomManager::SetGage() {
  if (intList_AddExpTable.empty()) return;
  setActive(imageComplete, false);
  const int total = TotalExp();
  // The level stays between 1 and the row count less one: 21 rows allow level 20. The upper bound
  // is itself kept at 1 or more, because std::clamp needs its low bound not to exceed its high
  // one.
  const int level = std::clamp(
      LevelOf(total, intList_AddExpTable), 1,
      static_cast<int>(intList_LevelExpTable.size()) - 1 > 0 ? static_cast<int>(intList_LevelExpTable.size()) - 1 : 1);
  setText(textNpcLevel, std::to_string(level));
  OutlineFriendshipLevel(textNpcLevel);
  // Points within the level are the total less the sum at which the level began. With table rows
  // 0, 5, 10 the sums are 0, 5, 15; a total of 8 at level 2 leaves 3, and the text reads "3 / 10".
  const int exp = total - intList_AddExpTable[static_cast<std::size_t>(level - 1)];
  // The row at index level holds the cost of the next level. Only a table of a single row has no
  // such row, and the need is then 0.
  const int need = static_cast<std::size_t>(level) < intList_LevelExpTable.size()
                       ? intList_LevelExpTable[static_cast<std::size_t>(level)]
                       : 0;
  setText(textExp, std::to_string(exp) + " / " + std::to_string(need));

  // A friend without a saved level counts as level 1, so reaching level 1 is no level-up and pays
  // nothing.
  const int old = std::max(1, SavedClamped(savekey::NpcLevel(strNpc), 0, FriendsBookManager::maxLevel));
  if (old != level) {
    // Each level gained pays once: from 2 to 5 at 20 cash is 60. A level below the saved one gives
    // 0, not a negative sum.
    newRewardCash = rewardCash * std::max(0, level - old);
    setText(textNowLevel, std::to_string(old));
    OutlineFriendshipLevel(textNowLevel);
    setText(textNewLevel, std::to_string(level));
    OutlineFriendshipLevel(textNewLevel);
    setActive(panelLevelUp, true);
    // World touches stay blocked until the window is confirmed, which lowers the gate again.
    UITouch::boolUIOn = true;
    // The level and its gauge points are written by the confirm, after the payment.
    pendingLevel = level;
    pendingExp = exp;
  } else {
    // With no level gained there is nothing to pay, so the points can be saved at once.
    store().setInt(savekey::NpcExp(strNpc), exp);
  }

  if (imageGageBar) {
    if (engine::RectTransform* bar = imageGageBar->rect()) {
      bar->sizeDelta = {GaugeWidth(static_cast<float>(gageW), need, exp), static_cast<float>(gageH)};
    }
  }
  setActive(imageEffect, false);
  // The flag is raised only by a confirmed gift and cleared here, so the effect plays once per
  // gift and not when the room opens.
  if (boolGetExp) {
    setActive(imageEffect, true);
    showAgain(imageGageBar);
  }
  boolGetExp = false;
  // This switches the give button on even where it should be hidden, so the top-level check has to
  // come after it. That check also replaces the points text with "MAX", which would be overwritten
  // if it ran earlier.
  if (btnGiveItem) showAgain(engine::Ref<engine::GameObject>(&btnGiveItem->gameObject()));
  SetMaxLevel();
}

// Pays the waiting cash, then saves the level. Until the level is saved, the gauge still finds a
// difference and opens the window again at the next visit.
void FriendsRoomManager::Btn_Confirm_LevelUp() {
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Cash", newRewardCash);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", newRewardCash);
  if (pendingLevel != 0) {
    store().setInt(savekey::NpcLevel(strNpc), pendingLevel);
    store().setInt(savekey::NpcExp(strNpc), pendingExp);
  }
  // Clearing both values ends this level-up: another call before the next one would add 0 cash and
  // leave the saved level alone.
  pendingLevel = 0;
  newRewardCash = 0;
  setActive(panelLevelUp, false);
  UITouch::boolUIOn = false;
}

// Reads the toy count afresh and greys out the give button at zero. It has to run again whenever
// toys are spent.
void FriendsRoomManager::SetCheckItemCount() {
  itemCount = SavedClamped(savekey::MyInventoryCount(FriendsBookManager::toyId), 0);
  if (!btnGiveItem) return;
  const bool some = itemCount > 0;
  if (btnGiveItem->image) btnGiveItem->image->sprite = some ? "UI/btn_Confirm_Active" : "UI/btn_Confirm_Inactive";
  btnGiveItem->interactable = some;
}

// Sets the widgets for both sides of the top level, so it can be called at any time. The saved
// flags decide whether the gift icon and the cash button still show.
void FriendsRoomManager::SetMaxLevel() {
  const int total = TotalExp();
  // The total is clamped to maxExp, so at the top level it equals maxExp and this test fails.
  if (total < maxExp) {
    setActive(imageComplete, false);
    setActive(iconFriendship_New, false);
    if (btnGiveItem) btnGiveItem->gameObject().setActive(true);
    setActive(btnMaxLevelGift, false);
    return;
  }
  setText(textExp, "MAX");
  setActive(imageComplete, true);
  if (btnGiveItem) btnGiveItem->gameObject().setActive(false);
  setActive(iconFriendship_New, store().getInt(savekey::Friendship_New(strNpc)) == 0);
  setActive(btnMaxLevelGift, store().getInt(savekey::NpcMaxLevelGift(strNpc)) == 0);
}

void FriendsRoomManager::Btn_GetGift() {
  // Paid once per friend: the gift is gone from the room once taken.
  if (store().getInt(savekey::NpcMaxLevelGift(strNpc)) != 0) return;
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Cash", maxLevelGitCash);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", maxLevelGitCash);
  // This flag is what the check at the top and the top-level look both read, so the gift stays
  // taken after a restart.
  store().setInt(savekey::NpcMaxLevelGift(strNpc), 1);
  setActive(btnMaxLevelGift, false);
}

void FriendsRoomManager::OpenDialogue() {
  if (auto* dialogue = DialogueManager::instance.get()) dialogue->ShowDialogue(strNpc, "FriendsRoom");
  setActive(btnDialogue, false);
  // This arms the polling in fixedUpdate, which pays the welcome gift once the dialogue is over.
  checkDialogueOngoing = true;
}

void FriendsRoomManager::fixedUpdate() {
  if (!checkDialogueOngoing || DialogueManager::boolDialogueOngoing) return;
  // The mark is lowered before paying, so later ticks do not pay the same gift again.
  checkDialogueOngoing = false;
  PayWelcomeGift();
}

// Shared by the end of the dialogue and the welcome panel's button. The saved flag keeps the talk
// button away at the next visit.
void FriendsRoomManager::PayWelcomeGift() {
  if (auto* reward = RewardManager::instance.get()) reward->OpenHomeGiftReward(welcomeGiftCash);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", welcomeGiftCash);
  store().setInt(savekey::NpcWelcomeGift(strNpc), 1);
  setActive(panelWelcomeGift, false);
}

void FriendsRoomManager::GetWelcomeGift() {
  PayWelcomeGift();
  // The button route also lowers the input gate; the dialogue route leaves the gate as it is.
  UITouch::boolUIOn = false;
}

void FriendsRoomManager::Btn_GiveItem() {
  // The count starts again at one toy each time the panel opens, whatever was chosen before.
  addExp = 1;
  ShowCountText();
  setActive(panelGiveItem, true);
  UITouch::boolUIOn = true;
}

void FriendsRoomManager::Btn_CloseGiveItem() {
  setActive(panelGiveItem, false);
  UITouch::boolUIOn = false;
}

// Besides writing the text this refreshes itemCount, which is the limit the plus button compares
// with.
void FriendsRoomManager::ShowCountText() {
  itemCount = SavedClamped(savekey::MyInventoryCount(FriendsBookManager::toyId), 0);
  setText(textSendItemCount, "<color=#707D1D>" + std::to_string(addExp) + "</color> / " + std::to_string(itemCount));
}

void FriendsRoomManager::Btn_Plus() {
  // Two limits apply: the points still missing to the top and the toys owned. With maxExp 100, a
  // total of 97 and 10 toys, the count stops at 3, so no toy is spent beyond the top level.
  if (addExp < maxExp - TotalExp() && addExp < itemCount) {
    ++addExp;
    ShowCountText();
  }
}

void FriendsRoomManager::Btn_Minus() {
  // One toy is the least that can be given.
  if (addExp > 1) {
    --addExp;
    ShowCountText();
  }
}

void FriendsRoomManager::PointerDownPlus() { StartCounting("Plus"); }

void FriendsRoomManager::PointerDownMinus() { StartCounting("Minus"); }

// Releasing only lowers the flag; the running sequence notices it after its current wait and ends
// by itself.
void FriendsRoomManager::PointerUp() { boolCounting = false; }

// The flag and the direction are set before the sequence starts, since it reads both while
// running.
void FriendsRoomManager::StartCounting(const char* direction) {
  boolCounting = true;
  countPlusOrMinus = direction;
  // A new press starts its own repeat; one left over from a quick earlier press would double it.
  stopSequence(hold_);
  hold_ = startSequence(HoldToRepeat());
}

// Intervals are kept in ticks so that twenty steps of 0.01 s bring 0.2 s down to exactly nothing:
// from there on a step comes every frame.
engine::Sequence FriendsRoomManager::HoldToRepeat() {
  // The first wait sets a hold apart from a tap: a release within half a second never reaches the
  // repeat.
  co_await engine::WaitSeconds{designerSeconds(waitTime)};
  engine::Ticks interval = designerSeconds(countSpeed);
  const engine::Ticks shrink = engine::ticksFromSeconds(0.01);
  while (boolCounting) {
    co_await engine::WaitSeconds{interval};
    // The finger may have lifted during the wait, so the flag is checked again before another step
    // is counted.
    if (!boolCounting) co_return;
    if (countPlusOrMinus == "Plus") {
      Btn_Plus();
    } else {
      Btn_Minus();
    }
    // Each step shortens the next wait by 0.01 s, so the twenty waits from 0.2 s down to 0.01 s
    // take 2.1 s in all. The floor at 0 keeps the wait from going negative.
    if (interval > 0) interval = std::max<engine::Ticks>(0, interval - shrink);
  }
}

// Spends the chosen toys and adds one point for each. The new total and the effect flag must be in
// place before the gauge is drawn, because it reads both.
void FriendsRoomManager::Btn_Confirm() {
  if (auto* inventory = InventoryManager::instance.get()) inventory->LoseItem(FriendsBookManager::toyId, addExp);
  SetCheckItemCount();
  store().setInt(savekey::NpcExpTotal(strNpc), TotalExp() + addExp);
  boolGetExp = true;
  // Closing lowers the input gate, and the gauge may raise it again for a level-up. In the other
  // order the level-up window would stand open with the gate down.
  Btn_CloseGiveItem();
  SetGage();
  if (auto* audio = AudioManager::instance.get()) audio->PlaySuccessSound();
}

void FriendsRoomManager::GoToBeforeScene() {
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(strBeforeScene);
}

// Fields, handlers and statics are registered under text names equal to the members' names, so
// renaming a member means looking at its text and whatever refers to it.
ENGINE_CLASS(FriendsRoomManager) {
  c.field("bgList", &FriendsRoomManager::bgList);
  c.field("npcList_Claire", &FriendsRoomManager::npcList_Claire);
  c.field("npcList_Ella", &FriendsRoomManager::npcList_Ella);
  c.field("npcList_Ettie", &FriendsRoomManager::npcList_Ettie);
  c.field("npcList_Kiwi", &FriendsRoomManager::npcList_Kiwi);
  c.field("npcList_Miu", &FriendsRoomManager::npcList_Miu);
  c.field("npcList_Tuxe", &FriendsRoomManager::npcList_Tuxe);
  c.field("npcList_All", &FriendsRoomManager::npcList_All);
  c.field("btnDialogue", &FriendsRoomManager::btnDialogue);
  c.field("image_Npc", &FriendsRoomManager::image_Npc);
  c.field("textNpcName", &FriendsRoomManager::textNpcName);
  c.field("textNpcLevel", &FriendsRoomManager::textNpcLevel);
  c.field("imageGageBar", &FriendsRoomManager::imageGageBar);
  c.field("textExp", &FriendsRoomManager::textExp);
  c.field("btnGiveItem", &FriendsRoomManager::btnGiveItem);
  c.field("imageComplete", &FriendsRoomManager::imageComplete);
  c.field("imageEffect", &FriendsRoomManager::imageEffect);
  c.field("iconFriendship_New", &FriendsRoomManager::iconFriendship_New);
  c.field("btnMaxLevelGift", &FriendsRoomManager::btnMaxLevelGift);
  c.field("panelGiveItem", &FriendsRoomManager::panelGiveItem);
  c.field("textMessage_GiveItme", &FriendsRoomManager::textMessage_GiveItme);
  c.field("textConfirm_GiveItem", &FriendsRoomManager::textConfirm_GiveItem);
  c.field("textSendItemCount", &FriendsRoomManager::textSendItemCount);
  c.field("textGiveItem", &FriendsRoomManager::textGiveItem);
  c.field("panelLevelUp", &FriendsRoomManager::panelLevelUp);
  c.field("imageNpc_LevelUp", &FriendsRoomManager::imageNpc_LevelUp);
  c.field("textNpcName_LevelUp", &FriendsRoomManager::textNpcName_LevelUp);
  c.field("textNowLevel", &FriendsRoomManager::textNowLevel);
  c.field("textNewLevel", &FriendsRoomManager::textNewLevel);
  c.field("textDescription_LevelUp", &FriendsRoomManager::textDescription_LevelUp);
  c.field("textConfirm_LevelUp", &FriendsRoomManager::textConfirm_LevelUp);
  c.field("panelWelcomeGift", &FriendsRoomManager::panelWelcomeGift);
  c.field("textOpenFriendshipMap", &FriendsRoomManager::textOpenFriendshipMap);
  c.handler("OpenDialogue", &FriendsRoomManager::OpenDialogue);
  c.handler("Btn_GiveItem", &FriendsRoomManager::Btn_GiveItem);
  c.handler("Btn_CloseGiveItem", &FriendsRoomManager::Btn_CloseGiveItem);
  c.handler("Btn_Confirm", &FriendsRoomManager::Btn_Confirm);
  c.handler("Btn_Plus", &FriendsRoomManager::Btn_Plus);
  c.handler("Btn_Minus", &FriendsRoomManager::Btn_Minus);
  c.handler("PointerDownPlus", &FriendsRoomManager::PointerDownPlus);
  c.handler("PointerDownMinus", &FriendsRoomManager::PointerDownMinus);
  c.handler("PointerUp", &FriendsRoomManager::PointerUp);
  c.handler("Btn_Confirm_LevelUp", &FriendsRoomManager::Btn_Confirm_LevelUp);
  c.handler("Btn_GetGift", &FriendsRoomManager::Btn_GetGift);
  c.handler("GetWelcomeGift", &FriendsRoomManager::GetWelcomeGift);
  c.handler("GoToBeforeScene", &FriendsRoomManager::GoToBeforeScene);
  // The friend and the return scene are static, so they hold their values without an instance of
  // the room.
  c.staticValue("strNpc", &FriendsRoomManager::strNpc);
  c.staticValue("strBeforeScene", &FriendsRoomManager::strBeforeScene);
  c.liveInstance(&FriendsRoomManager::instance);
}
