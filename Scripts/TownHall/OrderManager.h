#pragma once

// The order board in the town hall, where gathered goods become coins and experience (the only
// experience in the game, so the board paces every level and unlock). Three slots: two list
// orders (`OrderList01`, `OrderList02`) and the free order, which takes any one good of a kind and
// pays ten times its sale value, at most 1,500 coins. Each slot serves five orders a cycle; the
// cycle ends when the "Order" countdown runs out while the board is open (or being opened), or
// when the extra-orders ad pays, and all three start afresh.
//
// A delivery takes the goods at the tap and pays 1.5 s later, when the box has opened. So that a
// scene change or a closed game in between cannot swallow the pay, the payout is written to the
// store at the tap ("saveOrderPayoutCoin", "saveOrderPayoutCount": coins and deliveries still
// owed) and cleared when it is paid; whatever is still owed when the board's scene next starts is
// paid then.

#include <string>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class OrderManager : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "Order";
  static constexpr double kBoxSeconds = 1.5;
  // The slot number of the free order, beside the list slots 0 and 1.
  static constexpr int kFreeOrderSlot = 2;

  static inline engine::Ref<OrderManager> instance;
  static inline std::vector<int> intList_OrderId;
  static inline std::vector<std::string> strList_Npc;
  static inline std::vector<std::string> strList_NpcName;
  static inline int maxOrderCount = 5;
  static inline int orderReward = 10;
  static inline int rewardExp = 7;
  // The slots' button captions.
  static inline std::string strGetReward;
  static inline std::string strGo;

  // The board and its windows.
  engine::Ref<engine::GameObject> panelOrderBoard;
  engine::Ref<engine::GameObject> panelOrderReset;
  engine::Ref<engine::GameObject> panelSendInventory;
  engine::Ref<engine::GameObject> panelSendItem;
  engine::Ref<engine::GameObject> panelBoxAnimation;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::Text> textOrderReset_Confirm;
  engine::Ref<engine::Text> textOrderReset_Cancel;
  engine::Ref<engine::Text> textOrderReset_Message;
  engine::Ref<engine::Text> textSendItem_Confirm;
  engine::Ref<engine::Text> textOrderDescription;
  engine::Ref<engine::GameObject> imageOrderDescription;
  engine::Ref<engine::Text> textAddOrder;

  // The free order's panel.
  engine::Ref<engine::GameObject> freeOrder;
  engine::Ref<engine::Image> imageNpc;
  engine::Ref<engine::Text> textNpcName;
  engine::Ref<engine::Text> textSendInventoryTitle;
  engine::Ref<engine::Text> textFreeOrderDescription;
  engine::Ref<engine::Text> textFreeOrderRemainCount;
  engine::Ref<engine::Image> btnFreeOrderConfirm;
  engine::Ref<engine::Text> textFreeOrderConfirm;

  // The send list and the chosen good.
  engine::Ref<engine::ScrollView> scrollSendInventory;
  std::vector<engine::Ref<engine::GameObject>> bgList_SendInventoryItem;
  std::vector<engine::Ref<engine::Image>> imageList_SendItem;
  std::vector<engine::Ref<engine::Text>> textList_SendItemCount;
  std::vector<engine::Ref<engine::Text>> textList_SendItemPrice;
  std::vector<engine::Ref<engine::GameObject>> iconList_Recommend;
  engine::Ref<engine::Image> imageSendItem;
  engine::Ref<engine::Text> textSendItem_Name;

  // Open free orders, each repeated by its rarity, so a draw favours the common ones.
  std::vector<int> intList_FreeOrderId;
  // Every good but potions, in table order.
  std::vector<int> intList_FreeOrderInventoryId;
  std::vector<std::string> strList_FreeOrderInventoryKind;
  std::vector<std::string> strList_FreeOrderInventoryImage;
  std::vector<int> intList_FreeOrderInventoryPrice;
  std::vector<std::string> strList_FreeOrderInventoryName;
  // The goods of the free order's kind that the player holds.
  std::vector<int> intList_SendItemId;
  std::vector<std::string> strList_SendItemImage;
  std::vector<int> intList_SendItemPrice;
  std::vector<std::string> strList_SendItemName;
  int sendItemCount = 0;
  int sendItemInventryIndex = 0;
  int freeOrderMaxReward = 1500;
  std::string strFreeOrderKind;
  std::string strFreeOrderDescription;
  std::string where;

  bool timerActive = false;
  int maxTime = 0;
  int totalSeconds = 0;
  int orderResetNum = 0;
  int orderClear = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void BtnOpenOrderBoard();
  void BtnCloseOrderBoard();
  // A new cycle: every slot starts over with new orders and the countdown restarts.
  void ResetAllOrder();
  // The extra-orders button: a rewarded ad for a new cycle.
  void Btn_OpenAds();
  void SetShowAllOrder();
  // Takes the payout owed for a delivery and pays it when the box has opened.
  void ShowBoxAnimation(int getReward);

  void OpenOrderReset(int orderNum);
  // The free order's skip button.
  void Btn_Reset();
  void Btn_Confirm_OrderReset();
  void CloseOrderReset();

  void OpenSendItemInventory();
  void Btn_OpenSendItemDetail();
  void Btn_Confirm_SendItem();
  void Btn_Close_SendItem();
  void CloseSendItemInventory();

  // Coins for sending one good of this sale price to the free order.
  int FreeOrderReward(int sellPrice) const;

 private:
  void DataOrderId();
  void DataFreeOrderId();
  void AddItemToIdList(int id, int rarity);
  void DataNpc();
  void DataFreeOrderInventory();
  void ShowFreeOrder();
  void ResetFreeOrder();
  // The free order's asker and order, each drawn from what is open now.
  void DrawFreeOrderNpc();
  void DrawFreeOrderId();
  void SetHaveFreeOrderInventoryItem();
  void SetBtnFreeOrderConfirm();
  void DataSendItem();
  void ResetTime();
  bool TimeSetting();
  void Timer();
  void Pay(int coins, int deliveries);
  engine::Sequence BoxAnimation(int getReward);
  engine::Sequence PayOwed();

  Countdown countdown{kCountdown};
};
