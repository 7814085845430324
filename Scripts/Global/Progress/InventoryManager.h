#pragma once

// The bag: how many of each gathered good the player holds ("saveMyInventoryCount" + item id),
// the operations every gathering Part calls to add and remove goods, the bag window that lists
// what is held, and the sell window with its quantity picker. Holding "+" or "-" repeats: the
// first repeat comes 0.7 s after the press, then each comes 0.01 s sooner than the one before,
// down to one step a frame.
//
// The bag lists every `Inventory` row except potions, in table order: slot p shows list position
// p. The item lists stay filled after the manager's scene is gone, for rows and other Parts that
// read them.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class InventoryManager : public engine::Behaviour {
 public:
  static constexpr int kSellText = 203;

  static inline engine::Ref<InventoryManager> instance;
  static inline std::vector<int> intList_ItemId;
  static inline std::vector<int> intList_ItemSellPrice;
  static inline std::vector<std::string> strList_ItemIcon;
  std::vector<std::string> strList_ItemName;

  engine::Ref<engine::GameObject> panelInventory;
  engine::Ref<engine::Text> textTitle;
  std::vector<engine::Ref<engine::GameObject>> bgItemList;
  engine::Ref<engine::GameObject> scrollContents;

  engine::Ref<engine::GameObject> panelSellItem;
  engine::Ref<engine::Image> imageSellItem;
  engine::Ref<engine::Text> textItemName;
  engine::Ref<engine::Text> textSellPrice;
  engine::Ref<engine::Text> textSellCount;
  engine::Ref<engine::Text> textConfirm;
  int index = 0;
  int sellItemCount = 1;
  int sellPrice = 0;
  int getCoin = 0;

  bool boolCounting = false;
  std::string countPlusOrMinus = "Plus";
  // The first repeat interval, and how long a press is held before repeating starts.
  float countSpeed = 0.2f;
  float waitTime = 0.5f;

  std::string strLanguage;

  void awake() override;
  void start() override;

  // Also marks the item as obtained once ("saveMyCollection" + id), even for a count of 0.
  void AddItem(int itemId, int addCount);
  // No check: callers look at the count first.
  void LoseItem(int itemId, int loseCount);

  void OpenInventory();
  void CloseInventory();
  // Shows the slots of the items held.
  void ShowItem();
  // The sell window for list position `itemNum`.
  void DataSellItem(int itemNum);
  void ShowText();

  void CountPlus();
  void CountMinus();
  void PointerDownPlus();
  void PointerDownMinus();
  void PointerUp();
  // Starts the repeat in the direction of the last press.
  void PointerUpAndDownSetting();

  void Btn_SellItemConfirm();
  void Btn_ClosePanelSellItem();

  // The count of the item at list position `position`.
  static int HeldAt(int position);

 private:
  void BuildItemList();
  void TagSlots();
  engine::Sequence HoldToRepeat();

  engine::SequenceHandle hold_;
};
