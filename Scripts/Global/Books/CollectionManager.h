#pragma once

// The collection book: furniture, cat animations and goods grouped into small sets of two or
// three (the `Collection` table, one row object per set). A set whose members are all owned
// ("saveMyCollection" + id, written by every Part that gives a piece, a pose or an item) pays its
// cash once. The manager owns the window, its three tabs and the marks that tell the player a
// reward waits: one per tab and one on the main menu, worked out when the scene is created.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class CollectionManager : public engine::Behaviour {
 public:
  static constexpr int kCollectText = 207;

  static inline engine::Ref<CollectionManager> instance;
  // The tabs' groups, in tab order; a row shows on the tab whose group its "category" names.
  static inline std::vector<std::string> strList_GroupName;
  // Per set, in table order.
  static inline std::vector<int> intList_Collection_Id;
  static inline std::vector<std::string> strList_Collection_Category;
  static inline std::vector<std::string> strList_Collection_Comment;
  static inline std::vector<int> intList_Collection_ItemId01;
  static inline std::vector<int> intList_Collection_ItemId02;
  static inline std::vector<int> intList_Collection_ItemId03;
  static inline std::vector<std::string> strList_Collection_ItemIcon01;
  static inline std::vector<std::string> strList_Collection_ItemIcon02;
  static inline std::vector<std::string> strList_Collection_ItemIcon03;
  static inline std::vector<int> intList_Collection_Reward;

  engine::Ref<engine::GameObject> panelCollection;
  // Outside the book (on the menu): some set's reward waits.
  engine::Ref<engine::GameObject> iconCanReward;
  std::vector<engine::Ref<engine::Image>> btnList_Tab;
  std::vector<engine::Ref<engine::GameObject>> iconList_Alarm;
  std::vector<engine::Ref<engine::GameObject>> collectList;
  engine::Ref<engine::Text> textTitle;

  std::vector<int> intList_Collection_CategoryNum;
  int index = 0;
  int categoryNum = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_OpenCollection();
  void Btn_CloseCollection();
  void Btn_Tab();
  // Looks through the unpaid sets of tab `categoryNum` for a complete one.
  void CheckAlarm();
  // Set i complete: its tab's mark and the menu's mark show.
  void CheckCollectionClear(int i);
  void ShowCategory(int tab);

  // Whether every member of set i is owned: a set of two leaves its third slot at 0.
  static bool IsComplete(std::size_t i);

 private:
  void ReadTable();
};
