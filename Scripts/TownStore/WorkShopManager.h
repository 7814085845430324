#pragma once

// Ken's workshop: coins make copies of room skins, at most 8 of each (the copies a new game
// starts with count too), for the home editor to put on the room's spots. The skins are grouped
// in tabs by kind; each needs a player level. A locked skin only answers with the level notice.
//
// The selected tab's skins are class-wide lists, read by the list rows.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class WorkShopManager : public engine::Behaviour {
 public:
  static constexpr int maxCount = 8;

  static inline engine::Ref<WorkShopManager> instance;

  static inline std::vector<int> intList_Selected_ItemId;
  static inline std::vector<int> intList_Selected_ItemCost;
  static inline std::vector<int> intList_Selected_ItemLevel;
  static inline std::vector<std::string> strList_Selected_ItemImage;
  static inline std::vector<std::string> strList_Selected_ItemName;

  engine::Ref<engine::GameObject> panelWorkShop;
  engine::Ref<engine::Text> textTitle;
  std::vector<engine::Ref<engine::Button>> btnList_Tab;
  std::vector<engine::Ref<engine::GameObject>> btnList_Item;
  engine::Ref<engine::GameObject> panelWorkShop_Detail;
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Text> textConfirm;

  // Per offered skin (`workShop` 1), in table order.
  std::vector<int> intList_ItemKindType;
  std::vector<int> intList_ItemId;
  std::vector<int> intList_ItemCost;
  std::vector<int> intList_ItemLevel;
  std::vector<std::string> strList_ItemImage;
  std::vector<std::string> strList_ItemName;
  int index_Tab = 0;
  int index_Item = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_OpenWorkShop();
  void Btn_CloseWorkShop();
  void Btn_Tab();
  void Btn_Item();
  void Btn_Confirm();
  void Btn_Close_WorkShopDetail();
  void SetTab();

 private:
  void DataRoomSkin();
  void SetTag();
};
