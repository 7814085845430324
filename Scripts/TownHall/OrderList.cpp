/*
 * Runs one slot of the order board, whose number comes from its object's tag and is part of every
 * key it saves under. ShowOrder() hides a slot that is done for the cycle; otherwise it draws what
 * is missing, then works out the goods, the reward and which button to show. Goods and reward live
 * in members that are rebuilt on each showing, and BtnGetReward() spends them. The lists drawn
 * from, the limits and the multiplier are shared through OrderManager.
 */
#include "Scripts/TownHall/OrderList.h"

#include <cstdlib>

#include "Scripts/Global/Frame/CSVReader.h"
#include "Scripts/Global/Frame/MySceneManager.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SavedValues.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Progress/InventoryManager.h"
#include "Scripts/Global/Progress/NumberFormat.h"
#include "Scripts/TownHall/OrderManager.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

namespace {

// The three goods an order may ask for, as the `Order` table names their columns.
constexpr const char* kItemColumns[] = {"id01", "id02", "id03"};
constexpr const char* kCountColumns[] = {"id01Count", "id02Count", "id03Count"};

template <class C>
const engine::Ref<C>* at(const std::vector<engine::Ref<C>>& list, std::size_t i) {
  // A missing position gives null, but the reference found can be empty as well, so
  // DataGetOrderItem() tests `*image` before it sets the sprite.
  return i < list.size() ? &list[i] : nullptr;
}

// A uniform draw from a list; nothing from an empty one.
template <class V>
const V* draw(const std::vector<V>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(list.size())))];
}

}  // namespace

// A tag that is not a number gives 0. The other methods build their save keys from this value, so
// it must be set first.
void OrderList::awake() { orderNum = std::atoi(gameObject().tag().c_str()); }

void OrderList::ShowOrder() {
  // Orders done this cycle, 0 to all of them: a new cycle's slot starts at 0.
  const int done = SavedClamped(savekey::OrderRemainCount(orderNum), 0, OrderManager::maxOrderCount);
  if (done >= OrderManager::maxOrderCount) {
    setActive(order, false);
    return;
  }
  // An order the table does not know reads as none drawn: the slot draws afresh.
  if (SavedTableId(savekey::OrderId(orderNum), "CSV/Order") == 0) {
    SaveOrderId();
    // One townsperson asks every order of the slot in a cycle.
    if (done == 0) SaveNpc();
  }
  // An asker who gives no orders is drawn again: the slot shows a face and a name the
  // `NpcList` rows that ask have.
  if (!SavedOrderNpc(savekey::OrderNpcName(orderNum), savekey::OrderNpcIcon(orderNum))) SaveNpc();
  // The order is fixed: DataSetOrder() gathers the goods and the plain sum, ShowReward()
  // multiplies it, and SetBtnConfirmBtn() reads the count of short goods.
  DataSetOrder();
  ShowReward();
  SetBtnConfirmBtn();
  ShowRemainCount();
  setActive(order, true);
}

void OrderList::SaveOrderId() {
  if (const int* id = draw(OrderManager::intList_OrderId)) store().setInt(savekey::OrderId(orderNum), *id);
}

void OrderList::SaveNpc() {
  if (OrderManager::strList_Npc.empty()) return;
  // One draw picks both the name and the icon key, so the two lists must run in parallel; at()
  // throws if the name list is shorter.
  const int r = engine::random().range(0, static_cast<int>(OrderManager::strList_Npc.size()));
  store().setString(savekey::OrderNpcName(orderNum), OrderManager::strList_NpcName.at(static_cast<std::size_t>(r)));
  store().setString(savekey::OrderNpcIcon(orderNum), OrderManager::strList_Npc.at(static_cast<std::size_t>(r)));
}

void OrderList::ClearList() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (auto* image = at(imageList_order, i)) setActive(*image, false);
    if (auto* check = at(iconList_check, i)) setActive(*check, false);
    if (auto* count = at(textList_orderCount, i)) setText(*count, "");
  }
  // DataGetOrderItem() changes both values good by good, so without this reset a new showing would
  // add to the old order's figures.
  canGetReward = 0;
  reward = 0;
  deleteItemList_Id.clear();
  deleteItemList_Count.clear();
}

void OrderList::DataSetOrder() {
  ClearList();
  const int orderId = store().getInt(savekey::OrderId(orderNum));
  for (const CSVRow& row : CSVReader::Read("CSV/Order")) {
    // The scan runs on after a match, so order ids must be unique: a second row with the same id
    // would add its goods to the same lists and reward.
    if (row["id"].asInt() != orderId) continue;
    where = row["where"].asString();
    if (imageNpc) imageNpc->sprite = "Icon/Npc/I_" + store().getString(savekey::OrderNpcIcon(orderNum));
    setText(textNpcName, store().getString(savekey::OrderNpcName(orderNum)));
    for (std::size_t i = 0; i < 3; ++i) {
      const int id = row[kItemColumns[i]].asInt();
      // Id 0 marks an unused place, which stays hidden as ClearList() left it.
      if (id != 0) DataGetOrderItem(i, id, row[kCountColumns[i]].asInt());
    }
  }
}

void OrderList::DataGetOrderItem(std::size_t position, int id, int count) {
  for (const CSVRow& row : CSVReader::Read("CSV/Inventory")) {
    if (row["id"].asInt() != id) continue;
    if (auto* image = at(imageList_order, position)) {
      if (*image) (*image)->sprite = "Icon/Inventory/I_" + row["image"].asString();
      setActive(*image, true);
    }
    const int have = SavedClamped(savekey::MyInventoryCount(id), 0);
    const std::string amounts = std::to_string(have) + "/" + std::to_string(count);
    auto* countText = at(textList_orderCount, position);
    // Having exactly the count is enough: 5/5 gets the check mark, while 4/5 is greyed and takes
    // canGetReward one further below 0.
    if (have < count) {
      if (countText) setText(*countText, "<color=#969696>" + amounts + "</color>");
      --canGetReward;
    } else {
      if (countText) setText(*countText, "<color=#985A36>" + amounts + "</color>");
      if (auto* check = at(iconList_check, position)) setActive(*check, true);
    }
    reward += row["sellPrice"].asInt() * count;
    deleteItemList_Id.push_back(id);
    deleteItemList_Count.push_back(count);
    return;
  }
}

void OrderList::ShowReward() {
  // Multiplies in place, so it may run once per DataSetOrder(). Two goods at 30 and one at 50 sum
  // to 110; a multiplier of 2 makes 220, and a second call would make 440.
  reward *= OrderManager::orderReward;
  setText(textOrderReward, NumberFormat::N0(reward));
}

void OrderList::SetBtnConfirmBtn() {
  // One short good makes the counter -1 and three make it -3; 0 means that nothing is short.
  const bool deliverable = canGetReward == 0;
  if (deliverable) {
    setText(textConfirm, OrderManager::strGetReward);
  } else {
    setText(textGo, OrderManager::strGo);
  }
  setActive(btnConfirm, deliverable);
  setActive(btnGo, !deliverable);
}

void OrderList::ShowRemainCount() {
  const int done = SavedClamped(savekey::OrderRemainCount(orderNum), 0, OrderManager::maxOrderCount);
  // Shows the order in hand, not the number finished: with 0 of 5 done it reads `1 / 5`.
  // ShowOrder() leaves earlier when all are done, so the first number stays within the second.
  setText(textRemainCount, std::to_string(done + 1) + " / " + std::to_string(OrderManager::maxOrderCount));
}

void OrderList::ResetOrder() {
  // With the id gone, the next ShowOrder() draws a new order.
  store().deleteKey(savekey::OrderId(orderNum));
  setActive(order, false);
  setActive(order, true);
}

void OrderList::AddRemainCount() {
  const std::string key = savekey::OrderRemainCount(orderNum);
  store().setInt(key, store().getInt(key) + 1);
}

void OrderList::BtnGetReward() {
  if (auto* bag = InventoryManager::instance.get()) {
    for (std::size_t i = 0; i < deleteItemList_Id.size(); ++i) {
      bag->LoseItem(deleteItemList_Id[i], deleteItemList_Count[i]);
    }
  }
  OrderManager* board = OrderManager::instance.get();
  if (board) board->ShowBoxAnimation(reward);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Order");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->SaveDailyMission("TodayOrder");
  ResetOrder();
  AddRemainCount();
  // Comes last, so that a redraw finds the old id deleted and the count already raised.
  if (board) board->SetShowAllOrder();
}

void OrderList::BtnGo() {
  if (auto* scenes = MySceneManager::instance.get()) scenes->LoadScene(where);
}

void OrderList::Btn_Reset() {
  // Passes on the slot number and leaves the saved order untouched here.
  if (auto* board = OrderManager::instance.get()) board->OpenOrderReset(orderNum);
}
