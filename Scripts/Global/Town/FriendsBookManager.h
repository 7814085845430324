#pragma once

// The friends book: a window listing every friend with the friendship level reached, opened from
// the main menu. Friends not met yet show a locked picture; met ones show their gauge and a
// button to visit their room. The book also owns what every friendship reader shares: the
// friends in `NpcList` order and the experience each level step needs (`FriendsMap`). Its mark
// on the menu lights while a friend met in the pub room has not been seen in the book yet.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class FriendsBookManager : public engine::Behaviour {
 public:
  static constexpr int maxLevel = 20;
  // The toy the friends are given; other places hand it out as a find.
  static constexpr int toyId = 100201;
  static constexpr double kNewMarkSeconds = 0.5;

  static inline engine::Ref<FriendsBookManager> instance;
  // The friends' keys and names in the player's language, in `NpcList` order.
  static inline std::vector<std::string> strList_Npc;
  static inline std::vector<std::string> strList_NpcName;
  // The `exp` of every `FriendsMap` row: what level L needs to reach L + 1 is entry L.
  static inline std::vector<int> intList_LevelExpTable;
  // The caption of each row's visit button.
  static inline std::string strVisit;

  // One row per friend, in `NpcList` order.
  std::vector<engine::Ref<engine::GameObject>> bgList_Npc;
  engine::Ref<engine::GameObject> panelFriendsBook;
  engine::Ref<engine::GameObject> iconReward;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textItemCount;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_OpenFriendsBook();
  void Btn_CloseFriendsBook();

 private:
  void DataNpc();
  void SetNpcLevel();
  void SetLevelTable();
  void SetTag();
  engine::Sequence ShowNewMark();
};
