#pragma once

// One list-order slot of the town hall's order board: a townsperson asks for up to three goods in
// given numbers, and pays ten times their sale value in coins, plus experience, when the player
// has them all. Five orders a slot per cycle; the same person asks all five, each order drawn
// anew. The board has two such slots, `OrderList01` (labelled "0") and `OrderList02` (labelled
// "1"), alike in everything but the live instance each fills; this is what they share.
//
// The slot keeps its state in the store under its number n: "saveOrderId" + n (0: none drawn
// yet), "saveOrderNpcName" + n, "saveOrderNpcIcon" + n and "saveOrderRemainCount" + n (orders done
// or skipped this cycle).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/ui/Widgets.h"

class OrderList : public engine::Behaviour {
 public:
  // 0 or 1, from the object's label.
  int orderNum = 0;
  // 0 when every good is on hand; one less for each good short.
  int canGetReward = 0;
  int reward = 0;
  // The scene where the goods are found.
  std::string where;
  std::vector<int> deleteItemList_Id;
  std::vector<int> deleteItemList_Count;

  engine::Ref<engine::GameObject> order;
  engine::Ref<engine::Image> imageNpc;
  engine::Ref<engine::Text> textNpcName;
  std::vector<engine::Ref<engine::Image>> imageList_order;
  std::vector<engine::Ref<engine::Text>> textList_orderCount;
  std::vector<engine::Ref<engine::GameObject>> iconList_check;
  engine::Ref<engine::Text> textOrderReward;
  engine::Ref<engine::Text> textRemainCount;
  engine::Ref<engine::GameObject> btnConfirm;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::GameObject> btnGo;
  engine::Ref<engine::Text> textGo;

  void awake() override;

  // Fills and shows the slot, drawing its next order (and, first in a cycle, its asker) when
  // none is drawn; hides it once its five are done.
  void ShowOrder();
  // Drops the current order so the next refresh draws another.
  void ResetOrder();
  void AddRemainCount();

  // Deliver: the goods leave the bag now, the coins and experience follow after the box opens.
  void BtnGetReward();
  // Goods short: off to where they are found.
  void BtnGo();
  // Skip this order (after a confirm).
  void Btn_Reset();

 private:
  void SaveOrderId();
  void SaveNpc();
  void DataSetOrder();
  void ClearList();
  void DataGetOrderItem(std::size_t position, int id, int count);
  void ShowReward();
  void SetBtnConfirmBtn();
  void ShowRemainCount();
};

// The registration both slot classes share.
template <class T>
void DescribeOrderList(engine::ClassBuilder<T>& c) {
  using engine::GameObject;
  using engine::Image;
  using engine::Ref;
  using engine::Text;
  c.field("order", static_cast<Ref<GameObject> T::*>(&OrderList::order));
  c.field("imageNpc", static_cast<Ref<Image> T::*>(&OrderList::imageNpc));
  c.field("textNpcName", static_cast<Ref<Text> T::*>(&OrderList::textNpcName));
  c.field("imageList_order", static_cast<std::vector<Ref<Image>> T::*>(&OrderList::imageList_order));
  c.field("textList_orderCount", static_cast<std::vector<Ref<Text>> T::*>(&OrderList::textList_orderCount));
  c.field("iconList_check", static_cast<std::vector<Ref<GameObject>> T::*>(&OrderList::iconList_check));
  c.field("textOrderReward", static_cast<Ref<Text> T::*>(&OrderList::textOrderReward));
  c.field("textRemainCount", static_cast<Ref<Text> T::*>(&OrderList::textRemainCount));
  c.field("btnConfirm", static_cast<Ref<GameObject> T::*>(&OrderList::btnConfirm));
  c.field("textConfirm", static_cast<Ref<Text> T::*>(&OrderList::textConfirm));
  c.field("btnGo", static_cast<Ref<GameObject> T::*>(&OrderList::btnGo));
  c.field("textGo", static_cast<Ref<Text> T::*>(&OrderList::textGo));
  c.field("orderNum", static_cast<int T::*>(&OrderList::orderNum));
  c.field("canGetReward", static_cast<int T::*>(&OrderList::canGetReward));
  c.field("reward", static_cast<int T::*>(&OrderList::reward));
  c.field("where", static_cast<std::string T::*>(&OrderList::where));
  c.handler("BtnGetReward", static_cast<void (T::*)()>(&OrderList::BtnGetReward));
  c.handler("BtnGo", static_cast<void (T::*)()>(&OrderList::BtnGo));
  c.handler("Btn_Reset", static_cast<void (T::*)()>(&OrderList::Btn_Reset));
}
