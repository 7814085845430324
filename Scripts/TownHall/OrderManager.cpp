/*
 * Runs the order board: it loads the tables, shows the slots, keeps the cycle's countdown and pays
 * for deliveries. The lists filled in awake feed the draws, and the drawn order, its asker and the
 * count done are kept in the store, so each refresh rebuilds the display from saved state. Actions
 * on a slot change the store first and then call SetShowAllOrder to redraw the whole board. Pay
 * takes a separate path: ShowBoxAnimation records the debt, and BoxAnimation, or PayOwed at the
 * next start, clears it and pays.
 */
#include "Scripts/TownHall/OrderManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Scripts/Global/Ads/AdsManager.h"
#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Frame/SystemTextManager.h"
#include "Scripts/Global/Frame/UITouch.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/MyLevelManager.h"
#include "Scripts/Global/Progress/MyMoneyManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/Global/Progress/RewardManager.h"
#include "Scripts/TownHall/OrderList01.h"
#include "Scripts/TownHall/OrderList02.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"
#include "engine/ui/ButtonEvents.h"

namespace {

// Text numbers for systemText. All but kSendableText are looked up once in start; that one is
// looked up whenever the free order's button is set.
constexpr int kTitleText = 1605;
constexpr int kResetConfirmText = 213;
constexpr int kResetCancelText = 216;
constexpr int kResetMessageText = 1002;
constexpr int kSendConfirmText = 208;
constexpr int kAllDoneText = 1001;
constexpr int kAddOrderText = 1003;
constexpr int kGetRewardText = 207;
constexpr int kGoText = 217;
constexpr int kSendableText = 214;
// The ad purpose whose payout is a new cycle of orders, on the shared ad cool-down.
constexpr int kAdsPurpose = 0;
constexpr const char* kAdsCountdown = "AdsAll";

// Looks the column up with find, so a table without a column for the current language gives no
// text instead of a bad cell.
std::string localized(const CSVRow& row, const std::string& column) {
  const CSVCell* cell = row.find(column);
  return cell ? cell->asString() : "";
}

// The result goes straight into at() on the list, so callers turn an empty list away first.
int drawIndex(std::size_t size) { return engine::random().range(0, static_cast<int>(size)); }

// The payout owed for deliveries whose box has not opened yet.
void owe(int coins) {
  // Adds to what is already owed, because a second delivery can be made while the first box is
  // still opening. Payouts of 300 and 500 leave 800 coins and 2 deliveries on record.
  store().setInt(savekey::OrderPayoutCoin, store().getInt(savekey::OrderPayoutCoin) + coins);
  store().setInt(savekey::OrderPayoutCount, store().getInt(savekey::OrderPayoutCount) + 1);
}

// Takes paid deliveries off the debt and leaves the others. With 800 coins owed for 2 deliveries,
// settling 300 for one leaves 500 for 1; settling that one removes both keys.
void settle(int coins, int deliveries) {
  // The delivery count decides when the debt is over, not the coins: at zero or below both keys go
  // together, so no stray coins stay on record without a delivery.
  const int left = store().getInt(savekey::OrderPayoutCount) - deliveries;
  if (left <= 0) {
    store().deleteKey(savekey::OrderPayoutCoin);
    store().deleteKey(savekey::OrderPayoutCount);
    return;
  }
  store().setInt(savekey::OrderPayoutCoin, store().getInt(savekey::OrderPayoutCoin) - coins);
  store().setInt(savekey::OrderPayoutCount, left);
}

}  // namespace

void OrderManager::awake() {
  if (!instance) instance = this;
  // Must come before DataNpc and DataFreeOrderInventory, which build their localized column names
  // from it.
  strLanguage = SavedLanguage();
  DataOrderId();
  DataFreeOrderId();
  DataNpc();
  DataFreeOrderInventory();
}

// Keeps the ids of orders whose open code is set in the store. It runs only from awake, so a code
// opened later counts from the next time the board's object wakes. The list is static and outlives
// this object, hence the clear.
void OrderManager::DataOrderId() {
  intList_OrderId.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Order")) {
    if (store().getInt("save" + row["openCode"].asString()) != 0) intList_OrderId.push_back(row["id"].asInt());
  }
}

void OrderManager::DataFreeOrderId() {
  intList_FreeOrderId.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/FreeOrder")) {
    if (store().getInt("save" + row["openCode"].asString()) != 0) {
      AddItemToIdList(row["id"].asInt(), row["rarity"].asInt());
    }
  }
}

// Each copy is one ticket in the draw. Two open orders with rarity 5 and 1 give six entries, so
// the first is drawn five times in six; a rarity of 0 or less adds none and the order is never
// drawn.
void OrderManager::AddItemToIdList(int id, int rarity) {
  for (int i = 0; i < rarity; ++i) intList_FreeOrderId.push_back(id);
}

// Name and icon are pushed together for each row, so one index fits both lists; DrawFreeOrderNpc
// relies on that. Rows whose getOrder is not 1 never ask.
void OrderManager::DataNpc() {
  strList_Npc.clear();
  strList_NpcName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/NpcList")) {
    if (row["getOrder"].asInt() != 1) continue;
    strList_NpcName.push_back(localized(row, "npcName_" + strLanguage));
    strList_Npc.push_back(row["npc"].asString());
  }
}

// Fills five lists in step: index i means the same good in each. A row must be skipped before the
// first push or added to all five, otherwise SetHaveFreeOrderInventoryItem would mix the goods up.
void OrderManager::DataFreeOrderInventory() {
  intList_FreeOrderInventoryId.clear();
  strList_FreeOrderInventoryKind.clear();
  strList_FreeOrderInventoryImage.clear();
  intList_FreeOrderInventoryPrice.clear();
  strList_FreeOrderInventoryName.clear();
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    // A potion is never sent away: it is what pays for the ads' rewards.
    if (row["kind"].asString() == "potion") continue;
    intList_FreeOrderInventoryId.push_back(row["id"].asInt());
    strList_FreeOrderInventoryKind.push_back(row["kind"].asString());
    strList_FreeOrderInventoryImage.push_back(row["image"].asString());
    intList_FreeOrderInventoryPrice.push_back(row["sellPrice"].asInt());
    strList_FreeOrderInventoryName.push_back(localized(row, "name_" + strLanguage));
  }
}

void OrderManager::start() {
  maxTime = countdown.MaxTime();
  setActive(panelOrderBoard, false);
  setActive(panelOrderReset, false);
  setActive(panelSendInventory, false);
  setActive(panelSendItem, false);
  setActive(panelBoxAnimation, false);
  setText(textTitle, systemText(kTitleText));
  setText(textOrderReset_Confirm, systemText(kResetConfirmText));
  setText(textOrderReset_Cancel, systemText(kResetCancelText));
  setText(textOrderReset_Message, systemText(kResetMessageText));
  setText(textSendItem_Confirm, systemText(kSendConfirmText));
  setText(textOrderDescription, systemText(kAllDoneText));
  setText(textAddOrder, systemText(kAddOrderText));
  // The two captions are set before the cycle check below, because ResetAllOrder shows the slots
  // at once and SetBtnFreeOrderConfirm already uses strGo.
  strGetReward = systemText(kGetRewardText);
  strGo = systemText(kGoText);
  // The first visit, or a cycle whose start cannot be read: a cycle starts now.
  if (!countdown.Elapsed()) ResetAllOrder();
  // Deliveries owed: at most every order of one cycle, the two lists' and the free one's. Each
  // pays its experience in turn, so a count past that would hold the game in the payout.
  const int owed = SavedClamped(savekey::OrderPayoutCount, 0, 3 * maxOrderCount);
  // The result is dropped, as the call is made for its effect on the saved value; PayOwed reads
  // the key directly from the store.
  SavedClamped(savekey::OrderPayoutCoin, 0);
  if (owed > 0) startSequence(PayOwed());
}

void OrderManager::fixedUpdate() {
  // The flag is set only between opening and closing the board, so the countdown's display is not
  // updated while the board is closed.
  if (timerActive) Timer();
}

// Restarts the countdown and clears the seconds read from the old one, so no elapsed time of the
// finished cycle is left in totalSeconds.
void OrderManager::ResetTime() {
  totalSeconds = 0;
  countdown.Begin();
}

// Writes the elapsed seconds into totalSeconds and returns false when the start of the cycle
// cannot be read, which Timer takes as the end of the cycle.
bool OrderManager::TimeSetting() { return countdown.ReadElapsed(totalSeconds); }

void OrderManager::Timer() {
  // A cycle whose start is gone or unreadable is over: the board starts afresh.
  if (!TimeSetting() || Countdown::ShowRemaining(textTimer, maxTime, totalSeconds, world().deltaTime())) {
    ResetAllOrder();
  }
}

void OrderManager::BtnOpenOrderBoard() {
  UITouch::boolUIOn = true;
  UITouch::boolUIOnDubble = true;
  SetShowAllOrder();
  // A cycle that ran out while the board was closed is replaced here, in the same tap.
  Timer();
  // From here on fixedUpdate calls Timer, so a cycle that ends while the player looks at the board
  // is replaced on the spot.
  timerActive = true;
  setActive(panelOrderBoard, true);
}

void OrderManager::BtnCloseOrderBoard() {
  UITouch::boolUIOn = false;
  UITouch::boolUIOnDubble = false;
  setActive(panelOrderBoard, false);
  timerActive = false;
}

// The counts are deleted before the slots are shown, because a slot that still reads as finished
// would stay hidden. The countdown restarts here too; with the old start time left in place, the
// next Timer call would end the new cycle again.
void OrderManager::ResetAllOrder() {
  store().deleteKey(savekey::OrderRemainCount(0));
  store().deleteKey(savekey::OrderRemainCount(1));
  store().deleteKey(savekey::FreeOrderRemainCount);
  ResetTime();
  if (auto* slot = OrderList01::instance.get()) slot->ResetOrder();
  if (auto* slot = OrderList02::instance.get()) slot->ResetOrder();
  ResetFreeOrder();
  SetShowAllOrder();
}

void OrderManager::Btn_OpenAds() {
  if (auto* ads = AdsManager::instance.get()) ads->OpenPanelAds(kAdsPurpose, kAdsCountdown);
}

// Redraws every slot from the store, then counts the slots with orders left in orderClear. With 5,
// 5 and 3 orders done it is 1 and the all-done notice stays hidden; only at 0 does the notice
// show.
void OrderManager::SetShowAllOrder() {
  if (auto* slot = OrderList01::instance.get()) slot->ShowOrder();
  if (auto* slot = OrderList02::instance.get()) slot->ShowOrder();
  ShowFreeOrder();
  orderClear = 0;
  for (int slot : {0, 1}) {
    if (store().getInt(savekey::OrderRemainCount(slot)) != maxOrderCount) ++orderClear;
  }
  if (store().getInt(savekey::FreeOrderRemainCount) != maxOrderCount) ++orderClear;
  setActive(imageOrderDescription, orderClear == 0);
}

// The debt is written before the wait begins, so it is on record for the whole time the box is
// opening.
void OrderManager::ShowBoxAnimation(int getReward) {
  owe(getReward);
  setActive(panelBoxAnimation, true);
  startSequence(BoxAnimation(getReward));
}

engine::Sequence OrderManager::BoxAnimation(int getReward) {
  co_await engine::seconds(kBoxSeconds);
  // Only this delivery is settled, since others may still be waiting for their own boxes. The debt
  // is cleared before Pay, so it is no longer on record once the coins are added.
  settle(getReward, 1);
  Pay(getReward, 1);
  setActive(panelBoxAnimation, false);
}

engine::Sequence OrderManager::PayOwed() {
  // What was owed when the scene started; deliveries made since pay through their own box.
  const int coins = store().getInt(savekey::OrderPayoutCoin);
  // Both amounts are read before the wait and settled as read. A delivery made during the wait
  // raises the stored totals, and its share stays there for its own box to settle.
  const int deliveries = store().getInt(savekey::OrderPayoutCount);
  // A frame later, once every window of the scene has set itself up, so the reward shows.
  co_await engine::nextFrame();
  settle(coins, deliveries);
  Pay(coins, deliveries);
}

// Coins arrive as one sum, but experience is added one delivery at a time: three owed deliveries
// at 7 each make three AddExp calls, 21 in all. A manager that is not present is passed over and
// the others still do their part.
void OrderManager::Pay(int coins, int deliveries) {
  if (auto* money = MyMoneyManager::instance.get()) money->AddMoney("Coin", coins);
  if (auto* reward = RewardManager::instance.get()) reward->OpenMoneyReward("Coin", coins);
  if (auto* level = MyLevelManager::instance.get()) {
    for (int i = 0; i < deliveries; ++i) level->AddExp(rewardExp);
  }
}

// --- the free order ------------------------------------------------------------------------

void OrderManager::ShowFreeOrder() {
  // Free orders done this cycle, 0 to all of them: a new cycle starts at 0.
  const int done = SavedClamped(savekey::FreeOrderRemainCount, 0, maxOrderCount);
  // A finished slot is hidden before anything is drawn or saved for it; it comes back when
  // ResetAllOrder clears the count.
  if (done >= maxOrderCount) {
    setActive(freeOrder, false);
    return;
  }
  // An order or asker the tables do not know is drawn afresh, as a new cycle draws them.
  const bool drawn = store().getInt(savekey::FreeOrderId) != 0;
  if (drawn && SavedTableId(savekey::FreeOrderId, "CSV/FreeOrder") == 0) DrawFreeOrderId();
  if (!SavedOrderNpc(savekey::FreeOrderNpcName, savekey::FreeOrderNpcIcon)) DrawFreeOrderNpc();
  setText(textNpcName, store().getString(savekey::FreeOrderNpcName));
  if (imageNpc) imageNpc->sprite = "Icon/Npc/I_" + store().getString(savekey::FreeOrderNpcIcon);
  // Read only after the check above, which may have replaced the saved id with a newly drawn one.
  const int freeOrderId = store().getInt(savekey::FreeOrderId);
  for (const CSVRow& row : CSVReader::Read("CSV/FreeOrder")) {
    if (row["id"].asInt() != freeOrderId) continue;
    setText(textSendInventoryTitle, localized(row, "title_" + strLanguage));
    strFreeOrderDescription = localized(row, "description_" + strLanguage);
    strFreeOrderKind = row["kind"].asString();
    where = row["where"].asString();
  }
  // Needs strFreeOrderKind and strFreeOrderDescription from the loop above: the first picks the
  // goods, the second goes on the panel with the button's state.
  SetHaveFreeOrderInventoryItem();
  // Shows the number of the order now open, not of those done: with 2 done it reads "3 / 5".
  setText(textFreeOrderRemainCount, std::to_string(done + 1) + " / " + std::to_string(maxOrderCount));
  setActive(freeOrder, true);
}

// Draws a new asker along with each new order, unlike the list slots. The panel is left switched
// on whatever the count; every caller goes on to SetShowAllOrder, which hides it again if the slot
// is finished.
void OrderManager::ResetFreeOrder() {
  setActive(freeOrder, false);
  setActive(freeOrder, true);
  DrawFreeOrderNpc();
  DrawFreeOrderId();
}

// Saves the asker's name and icon as text, not as an index, so the saved asker does not depend on
// the order of rows in the table. With no askers loaded, the saved one is left alone.
void OrderManager::DrawFreeOrderNpc() {
  if (strList_Npc.empty()) return;
  const auto r = static_cast<std::size_t>(drawIndex(strList_Npc.size()));
  store().setString(savekey::FreeOrderNpcName, strList_NpcName.at(r));
  store().setString(savekey::FreeOrderNpcIcon, strList_Npc.at(r));
}

void OrderManager::DrawFreeOrderId() {
  if (intList_FreeOrderId.empty()) return;
  const auto r = static_cast<std::size_t>(drawIndex(intList_FreeOrderId.size()));
  store().setInt(savekey::FreeOrderId, intList_FreeOrderId.at(r));
}

// Rebuilds the list of goods that can be sent: those of the order's kind with at least one in the
// bag. The four lists and sendItemCount grow together, so any index below the count is valid in
// all four. It must run again after a delivery, which may have used up the last of a good.
void OrderManager::SetHaveFreeOrderInventoryItem() {
  intList_SendItemId.clear();
  strList_SendItemImage.clear();
  intList_SendItemPrice.clear();
  strList_SendItemName.clear();
  sendItemCount = 0;
  for (std::size_t i = 0; i < intList_FreeOrderInventoryId.size(); ++i) {
    if (strList_FreeOrderInventoryKind[i] != strFreeOrderKind) continue;
    if (SavedClamped(savekey::MyInventoryCount(intList_FreeOrderInventoryId[i]), 0) <= 0) continue;
    intList_SendItemId.push_back(intList_FreeOrderInventoryId[i]);
    strList_SendItemImage.push_back(strList_FreeOrderInventoryImage[i]);
    intList_SendItemPrice.push_back(intList_FreeOrderInventoryPrice[i]);
    strList_SendItemName.push_back(strList_FreeOrderInventoryName[i]);
    ++sendItemCount;
  }
  SetBtnFreeOrderConfirm();
}

// One button has two uses, chosen by whether any good can be sent. OpenSendItemInventory tests the
// same count, so caption and action agree; change the two together.
void OrderManager::SetBtnFreeOrderConfirm() {
  if (sendItemCount == 0) {
    if (btnFreeOrderConfirm) {
      btnFreeOrderConfirm->sprite = "UI/btn_Confirm_Inactive";
      btnFreeOrderConfirm->color = engine::Color::fromBytes(180, 158, 130, 255);
    }
    setText(textFreeOrderConfirm, strGo);
    setText(textFreeOrderDescription, "<color=#969696>" + strFreeOrderDescription + "</color>");
  } else {
    if (btnFreeOrderConfirm) {
      btnFreeOrderConfirm->sprite = "UI/btn_Confirm_Active";
      btnFreeOrderConfirm->color = engine::Color::fromBytes(255, 255, 255, 255);
    }
    setText(textFreeOrderConfirm, systemText(kSendableText));
    setText(textFreeOrderDescription, "<color=#985A36>" + strFreeOrderDescription + "</color>");
  }
}

// Without a good to send, this goes to the scene named by the order instead of opening the list.
void OrderManager::OpenSendItemInventory() {
  if (sendItemCount == 0) {
    if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(where);
    return;
  }
  for (std::size_t i = 0; i < bgList_SendInventoryItem.size() && i < static_cast<std::size_t>(sendItemCount); ++i) {
    // The tag carries the row's index in the send lists; Btn_OpenSendItemDetail reads it back to
    // learn which good was tapped.
    if (bgList_SendInventoryItem[i]) bgList_SendInventoryItem[i]->setTag(std::to_string(i));
  }
  DataSendItem();
  setActive(panelSendInventory, true);
  if (scrollSendInventory && scrollSendInventory->content) {
    // Returns the list to its starting position, as the panel may have been left scrolled from an
    // earlier opening.
    scrollSendInventory->content->ensureRect().anchoredPosition.y = 0.0f;
  }
}

void OrderManager::DataSendItem() {
  // Everything is hidden first because the last opening may have shown more rows: going from four
  // goods to two must not leave rows three and four on view.
  for (const auto& slot : bgList_SendInventoryItem) setActive(slot, false);
  for (const auto& mark : iconList_Recommend) setActive(mark, false);
  // The price that earns exactly the cap: anything dearer pays no more.
  const int recommendedPrice = freeOrderMaxReward / orderReward;
  // Stops at the shorter of rows and goods, which keeps both indexings in the loop in range. The
  // count and price texts and the marks are lists of their own length, so each is checked
  // separately.
  const std::size_t shown = std::min(bgList_SendInventoryItem.size(), static_cast<std::size_t>(sendItemCount));
  for (std::size_t i = 0; i < shown; ++i) {
    setActive(bgList_SendInventoryItem[i], true);
    if (i < imageList_SendItem.size() && imageList_SendItem[i]) {
      imageList_SendItem[i]->sprite = "Icon/Inventory/I_" + strList_SendItemImage[i];
    }
    const int have = SavedClamped(savekey::MyInventoryCount(intList_SendItemId[i]), 0);
    if (i < textList_SendItemCount.size()) setText(textList_SendItemCount[i], NumberFormat::N0(have));
    if (i < textList_SendItemPrice.size()) {
      setText(textList_SendItemPrice[i], NumberFormat::N0(intList_SendItemPrice[i]));
    }
    // At 1500 / 10 the mark goes to goods priced exactly 150; one at 149 or 151 gets none.
    if (i < iconList_Recommend.size()) setActive(iconList_Recommend[i], intList_SendItemPrice[i] == recommendedPrice);
  }
}

// Finds the good from the tapped row's tag and keeps its index for Btn_Confirm_SendItem. Nothing
// is taken from the bag yet, so closing the window costs nothing.
void OrderManager::Btn_OpenSendItemDetail() {
  const engine::GameObject* tapped = engine::tappedElement();
  if (!tapped) return;
  const int index = std::atoi(tapped->tag().c_str());
  if (index < 0 || index >= sendItemCount) return;
  sendItemInventryIndex = index;
  const auto i = static_cast<std::size_t>(index);
  if (imageSendItem) imageSendItem->sprite = "Icon/Inventory/I_" + strList_SendItemImage[i];
  setText(textSendItem_Name, strList_SendItemName[i]);
  setActive(panelSendItem, true);
}

int OrderManager::FreeOrderReward(int sellPrice) const {
  // The product is made in 64 bits because it is capped only afterwards: a price of 300,000,000
  // gives 3,000,000,000, too large for a 32-bit int. With the usual cap, a price of 120 pays 1,200
  // and one of 200 pays 1,500 instead of 2,000.
  const std::int64_t coins = static_cast<std::int64_t>(sellPrice) * orderReward;
  return static_cast<int>(std::min<std::int64_t>(coins, freeOrderMaxReward));
}

void OrderManager::Btn_Confirm_SendItem() {
  if (sendItemInventryIndex < 0 || sendItemInventryIndex >= sendItemCount) return;
  const auto i = static_cast<std::size_t>(sendItemInventryIndex);
  // The payout and the item id are read from the send lists before SetShowAllOrder below rebuilds
  // them; after that the same index may mean another good or none.
  const int payout = FreeOrderReward(intList_SendItemPrice[i]);
  if (auto* bag = InventoryManager::instance.get()) bag->LoseItem(intList_SendItemId[i], 1);
  ShowBoxAnimation(payout);
  // Raised before the refresh, so that the fifth delivery hides the slot at once instead of
  // showing a sixth order.
  store().setInt(savekey::FreeOrderRemainCount, store().getInt(savekey::FreeOrderRemainCount) + 1);
  ResetFreeOrder();
  SetShowAllOrder();
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Order");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayOrder");
  setActive(panelSendItem, false);
  setActive(panelSendInventory, false);
}

void OrderManager::Btn_Close_SendItem() { setActive(panelSendItem, false); }

void OrderManager::CloseSendItemInventory() { setActive(panelSendInventory, false); }

// --- skipping ------------------------------------------------------------------------------

void OrderManager::OpenOrderReset(int orderNum) {
  // Only remembers which slot is meant. Nothing is skipped until Btn_Confirm_OrderReset reads the
  // number, so closing the window leaves the order as it was.
  orderResetNum = orderNum;
  setActive(panelOrderReset, true);
}

void OrderManager::Btn_Reset() { OpenOrderReset(kFreeOrderSlot); }

// A skip uses up one of the slot's five orders just as a delivery does, but takes no goods, pays
// nothing and does not count for achievements or daily missions. The new order is drawn and the
// count raised before the single refresh at the end, so a fifth skip hides the slot.
void OrderManager::Btn_Confirm_OrderReset() {
  if (orderResetNum == kFreeOrderSlot) {
    ResetFreeOrder();
    store().setInt(savekey::FreeOrderRemainCount, store().getInt(savekey::FreeOrderRemainCount) + 1);
  } else {
    OrderList* slot = nullptr;
    if (orderResetNum == 0) slot = OrderList01::instance.get();
    if (orderResetNum == 1) slot = OrderList02::instance.get();
    if (slot) {
      slot->ResetOrder();
      slot->AddRemainCount();
    }
  }
  SetShowAllOrder();
  setActive(panelOrderReset, false);
}

void OrderManager::CloseOrderReset() { setActive(panelOrderReset, false); }

// Binds members to the names the registry knows them by. Each name is a separate string, so
// renaming a member in C++ does not change it.
ENGINE_CLASS(OrderManager) {
  c.field("panelOrderBoard", &OrderManager::panelOrderBoard);
  c.field("panelOrderReset", &OrderManager::panelOrderReset);
  c.field("panelSendInventory", &OrderManager::panelSendInventory);
  c.field("panelSendItem", &OrderManager::panelSendItem);
  c.field("panelBoxAnimation", &OrderManager::panelBoxAnimation);
  c.field("textTitle", &OrderManager::textTitle);
  c.field("textTimer", &OrderManager::textTimer);
  c.field("textOrderReset_Confirm", &OrderManager::textOrderReset_Confirm);
  c.field("textOrderReset_Cancel", &OrderManager::textOrderReset_Cancel);
  c.field("textOrderReset_Message", &OrderManager::textOrderReset_Message);
  c.field("textSendItem_Confirm", &OrderManager::textSendItem_Confirm);
  c.field("textOrderDescription", &OrderManager::textOrderDescription);
  c.field("imageOrderDescription", &OrderManager::imageOrderDescription);
  c.field("textAddOrder", &OrderManager::textAddOrder);
  c.field("freeOrder", &OrderManager::freeOrder);
  c.field("imageNpc", &OrderManager::imageNpc);
  c.field("textNpcName", &OrderManager::textNpcName);
  c.field("textSendInventoryTitle", &OrderManager::textSendInventoryTitle);
  c.field("textFreeOrderDescription", &OrderManager::textFreeOrderDescription);
  c.field("textFreeOrderRemainCount", &OrderManager::textFreeOrderRemainCount);
  c.field("btnFreeOrderConfirm", &OrderManager::btnFreeOrderConfirm);
  c.field("textFreeOrderConfirm", &OrderManager::textFreeOrderConfirm);
  c.field("scrollSendInventory", &OrderManager::scrollSendInventory);
  c.field("bgList_SendInventoryItem", &OrderManager::bgList_SendInventoryItem);
  c.field("imageList_SendItem", &OrderManager::imageList_SendItem);
  c.field("textList_SendItemCount", &OrderManager::textList_SendItemCount);
  c.field("textList_SendItemPrice", &OrderManager::textList_SendItemPrice);
  c.field("iconList_Recommend", &OrderManager::iconList_Recommend);
  c.field("imageSendItem", &OrderManager::imageSendItem);
  c.field("textSendItem_Name", &OrderManager::textSendItem_Name);
  c.field("sendItemCount", &OrderManager::sendItemCount);
  c.field("sendItemInventryIndex", &OrderManager::sendItemInventryIndex);
  c.field("freeOrderMaxReward", &OrderManager::freeOrderMaxReward);
  c.field("strFreeOrderKind", &OrderManager::strFreeOrderKind);
  c.field("where", &OrderManager::where);
  c.field("timerActive", &OrderManager::timerActive);
  c.field("maxTime", &OrderManager::maxTime);
  c.field("totalSeconds", &OrderManager::totalSeconds);
  c.field("orderResetNum", &OrderManager::orderResetNum);
  c.field("orderClear", &OrderManager::orderClear);
  // Handlers take no arguments. OpenOrderReset needs a slot number and so is not listed; Btn_Reset
  // calls it for the free order.
  c.handler("BtnOpenOrderBoard", &OrderManager::BtnOpenOrderBoard);
  c.handler("BtnCloseOrderBoard", &OrderManager::BtnCloseOrderBoard);
  c.handler("Btn_OpenAds", &OrderManager::Btn_OpenAds);
  c.handler("Btn_Reset", &OrderManager::Btn_Reset);
  c.handler("Btn_Confirm_OrderReset", &OrderManager::Btn_Confirm_OrderReset);
  c.handler("CloseOrderReset", &OrderManager::CloseOrderReset);
  c.handler("OpenSendItemInventory", &OrderManager::OpenSendItemInventory);
  c.handler("Btn_OpenSendItemDetail", &OrderManager::Btn_OpenSendItemDetail);
  c.handler("Btn_Confirm_SendItem", &OrderManager::Btn_Confirm_SendItem);
  c.handler("Btn_Close_SendItem", &OrderManager::Btn_Close_SendItem);
  c.handler("CloseSendItemInventory", &OrderManager::CloseSendItemInventory);
  c.staticValue("maxOrderCount", &OrderManager::maxOrderCount);
  c.staticValue("orderReward", &OrderManager::orderReward);
  c.staticValue("rewardExp", &OrderManager::rewardExp);
  c.staticValue("strGetReward", &OrderManager::strGetReward);
  c.staticValue("strGo", &OrderManager::strGo);
  c.processStatic("intList_OrderId", &OrderManager::intList_OrderId);
  c.processStatic("strList_Npc", &OrderManager::strList_Npc);
  c.processStatic("strList_NpcName", &OrderManager::strList_NpcName);
  c.liveInstance(&OrderManager::instance);
}
