/*
 * Drives the friendship map of the friend named in FriendsRoomManager::strNpc: a row of level
 * stops that each pay cash once, and a gift at the top level. Nothing about progress is kept in
 * the object; level, paid stops and the finished state are read from the store at each repaint.
 * SetGetReward paints the map from the level and SetClearMap then lays the finished state over it,
 * so wherever both run they must run in that order. The reward and gift buttons save their flags
 * before repainting, because the repaint reads them back.
 */
#include "Scripts/FriendsRoom/FriendsMapManager.h"

#include "Scripts/FriendsRoom/FriendsRoomManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/Global/Town/FriendsBookManager.h"
#include "engine/core/Registry.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// Ids passed to systemText when Btn_GetGift fills the gift panel.
constexpr int kTitleText = 404;
constexpr int kDescriptionText = 704;
constexpr int kConfirmText = 201;
constexpr int kGoToRoomText = 215;

// Ignores an index past the end, so the map's lists may differ in length.
template <class C>
void setActiveAt(const std::vector<engine::Ref<C>>& list, std::size_t i, bool active) {
  if (i < list.size()) setActive(list[i], active);
}

// A saved level of 0 counts as 1. That keeps `level - 1` in SetGetReward from going negative and
// wrapping round when it is cast to an unsigned index.
int friendLevel() {
  return std::max(1, SavedClamped(savekey::NpcLevel(FriendsRoomManager::strNpc), 0, FriendsBookManager::maxLevel));
}

}  // namespace

// The tag is each button's position in the list, and Btn_Reward reads it back to learn which stop
// was tapped. The object switches itself off last, so the map stays closed until
// Btn_OpenFriendsMap.
void FriendsMapManager::awake() {
  for (std::size_t i = 0; i < btnList_Reward.size(); ++i) {
    if (btnList_Reward[i]) btnList_Reward[i]->gameObject().setTag(std::to_string(i));
  }
  SetRewardMap();
  gameObject().setActive(false);
}

void FriendsMapManager::SetRewardMap() {
  for (const auto& button : btnList_Reward) setActive(button, false);
  const auto& rows = CSVReader::Read("CSV/FriendsMap");
  // Row 0 is skipped and row r belongs to button r - 1, so row 1 decides button 0 and row 19, the
  // last one read, decides button 18.
  for (std::size_t r = 1; r < rows.size() && r <= 19; ++r) {
    if (rows[r]["reward"].asString() == "TRUE") setActiveAt(btnList_Reward, r - 1, true);
  }
  // The last stop is shown whatever the table says.
  if (!btnList_Reward.empty()) setActive(btnList_Reward.back(), true);
  for (std::size_t i = 0; i < textList_Level.size(); ++i) setText(textList_Level[i], std::to_string(i + 1));
}

void FriendsMapManager::start() { setActive(panelReward, false); }

void FriendsMapManager::onEnable() {
  UITouch::boolUIOn = true;
  SetGetReward();
}

// Clearing the flag here rather than in the close button covers every way the map can be switched
// off.
void FriendsMapManager::onDisable() { UITouch::boolUIOn = false; }

// Example for level 3: the marker at position 2 lights, elements 0 to 2 count as reached, and from
// element 3 on the level images turn transparent and the buttons stop responding.
void FriendsMapManager::SetGetReward() {
  const std::string& npc = FriendsRoomManager::strNpc;
  const int level = friendLevel();
  if (imageNpc) imageNpc->sprite = "Icon/Npc/I_" + npc;
  for (const auto& navi : iconList_Navi) setActive(navi, false);
  setActiveAt(iconList_Navi, static_cast<std::size_t>(level - 1), true);
  // The loop runs to the longest of the three lists, which is why each access inside checks its
  // own list's size.
  const std::size_t levels = std::max({imageList_Level.size(), btnList_Reward.size(), imageList_Effect.size()});
  for (std::size_t i = 0; i < levels; ++i) {
    const bool reached = static_cast<int>(i) < level;
    if (i < imageList_Level.size() && imageList_Level[i]) {
      imageList_Level[i]->color = reached ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 0};
    }
    if (i < btnList_Reward.size() && btnList_Reward[i]) btnList_Reward[i]->interactable = reached;
    setActiveAt(imageList_Effect, i, reached);
  }
  // Paid stops are hidden by their own saved flag, separately from the level, so a reached stop
  // can be either waiting or already paid.
  for (std::size_t i = 0; i < btnList_Reward.size(); ++i) {
    if (store().getInt(savekey::NpcReward_Level(npc, static_cast<int>(i))) >= 1) setActive(btnList_Reward[i], false);
  }
  // Only the level is checked here. For a friend whose gift has been taken this switches the gift
  // back on, and SetClearMap has to follow to switch it off.
  const bool top = level == FriendsBookManager::maxLevel;
  setActive(imageGiftEffect, top);
  if (btnGift) btnGift->interactable = top;
}

// Before the gift is taken only the gift and witch images are set, leaving the marker and gift
// button as SetGetReward painted them. Afterwards the witch replaces the gift and both are turned
// off.
void FriendsMapManager::SetClearMap() {
  const std::string& npc = FriendsRoomManager::strNpc;
  if (store().getInt(savekey::FriendshipClear(npc)) == 0) {
    setActive(imageGift, true);
    setActive(imageWitch, false);
    return;
  }
  setActive(imageGift, false);
  setActive(imageGiftEffect, false);
  setActive(imageWitch, true);
  for (const auto& navi : iconList_Navi) setActive(navi, false);
  if (btnGift) btnGift->interactable = false;
}

// Activation brings the repaint in onEnable, so SetClearMap comes after it and has the last word
// on the gift button and the markers.
void FriendsMapManager::Btn_OpenFriendsMap() {
  gameObject().setActive(true);
  SetClearMap();
}

void FriendsMapManager::Btn_CloseFriendsMap() { gameObject().setActive(false); }

void FriendsMapManager::Btn_Reward() {
  const engine::GameObject* tapped = engine::tappedElement();
  const int stop = tapped ? tagIndex(*tapped) : -1;
  // Covers a missing tapped element, which gives -1, as well as a tag beyond the list.
  if (stop < 0 || static_cast<std::size_t>(stop) >= btnList_Reward.size()) return;
  const std::string& npc = FriendsRoomManager::strNpc;
  // Each stop pays once, and only once its level is reached.
  if (store().getInt(savekey::NpcReward_Level(npc, stop)) >= 1 || stop >= friendLevel()) return;
  index = stop;
  // Saved ahead of the payout, so the repaint below already hides the stop and another tap on it
  // is turned away.
  store().setInt(savekey::NpcReward_Level(npc, index), 1);
  SetGetReward();
  // One amount serves every stop, and the panel and the purse must be given the same value.
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Cash", rewardCash);
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Cash", rewardCash);
  SetClearMap();
}

// Has no level check of its own: it relies on btnGift, which SetGetReward enables only at the top
// level and SetClearMap disables once the gift is taken.
void FriendsMapManager::Btn_GetGift() {
  const std::string& npc = FriendsRoomManager::strNpc;
  store().setInt(savekey::Friendship_New(npc), 1);
  if (auto* room = FriendsRoomManager::instance.get()) room->SetMaxLevel();
  if (imageItemIcon) imageItemIcon->sprite = "Icon/Furniture/I_WI_ZA_" + npc;
  setText(textTitle, systemText(kTitleText));
  setText(textDescription, systemText(kDescriptionText));
  setText(textConfirm, systemText(kConfirmText));
  setText(textGoToRoom, systemText(kGoToRoomText));
  setActive(panelReward, true);
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    // The friend's row supplies the id of the gift to mark as owned; without a matching row no
    // piece is added, though the steps after the loop still run.
    if (row["npc"].asString() != npc) continue;
    store().setInt(savekey::MyCollection(row["specialGiftId"].asInt()), 1);
    // The room editor's button lights: a new piece waits to be placed.
    store().setInt(savekey::EditRoom_New, 0);
  }
  // Must be stored before SetClearMap below, which reads this key to decide between gift and
  // witch.
  store().setInt(savekey::FriendshipClear(npc), 1);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Furniture");
  SetClearMap();
}

// Only hides the panel; the gift was already saved in Btn_GetGift, so leaving without confirming
// loses nothing.
void FriendsMapManager::Btn_ConfirmGift() { setActive(panelReward, false); }

ENGINE_CLASS(FriendsMapManager) {
  c.field("imageList_Level", &FriendsMapManager::imageList_Level);
  c.field("textList_Level", &FriendsMapManager::textList_Level);
  c.field("btnList_Reward", &FriendsMapManager::btnList_Reward);
  c.field("imageList_Effect", &FriendsMapManager::imageList_Effect);
  c.field("iconList_Navi", &FriendsMapManager::iconList_Navi);
  c.field("btnGift", &FriendsMapManager::btnGift);
  c.field("imageGiftEffect", &FriendsMapManager::imageGiftEffect);
  c.field("imageGift", &FriendsMapManager::imageGift);
  c.field("imageNpc", &FriendsMapManager::imageNpc);
  c.field("imageWitch", &FriendsMapManager::imageWitch);
  c.field("panelReward", &FriendsMapManager::panelReward);
  c.field("imageItemIcon", &FriendsMapManager::imageItemIcon);
  c.field("textTitle", &FriendsMapManager::textTitle);
  c.field("textDescription", &FriendsMapManager::textDescription);
  c.field("textConfirm", &FriendsMapManager::textConfirm);
  c.field("textGoToRoom", &FriendsMapManager::textGoToRoom);
  c.field("rewardCash", &FriendsMapManager::rewardCash);
  c.field("index", &FriendsMapManager::index);
  c.handler("Btn_OpenFriendsMap", &FriendsMapManager::Btn_OpenFriendsMap);
  c.handler("Btn_CloseFriendsMap", &FriendsMapManager::Btn_CloseFriendsMap);
  c.handler("Btn_Reward", &FriendsMapManager::Btn_Reward);
  c.handler("Btn_GetGift", &FriendsMapManager::Btn_GetGift);
  c.handler("Btn_ConfirmGift", &FriendsMapManager::Btn_ConfirmGift);
}
