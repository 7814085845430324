#pragma once

// Daily missions: every day a list of small everyday tasks (orders filled, places visited, goods
// gathered), each paying coins or cash once its count is reached, and two witch potions once
// every one of the day's missions has been collected. The day's list is every `DailyMissions`
// row whose open flag was set at the daily reset; a mission unlocked during the day joins at the
// next reset. Places report what the player did by code (`SaveDailyMission`); every code is
// counted, offered or not, until the completion reward is taken.
//
// The manager owns the window (row p of `missionList` shows mission p), the table's lists that
// the rows read, and the ready mark on the menu button.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class DailyMissionsManager : public engine::Behaviour {
 public:
  static constexpr int kConfirmText = 207;
  static constexpr int kGoText = 217;
  static constexpr int kCompleteRewardText = 1901;
  static constexpr int kResetText = 1902;
  // A Go button whose place is this opens the friends book over the scene instead of travelling.
  static constexpr const char* kFriendsRoom = "FriendsRoom";
  static constexpr const char* kPotionImage = "PO_Witch";

  static inline engine::Ref<DailyMissionsManager> instance;
  // One entry per `DailyMissions` row, in row order.
  static inline std::vector<std::string> strList_OpenCode;
  static inline std::vector<std::string> strList_Subject;
  static inline std::vector<std::string> strList_Where;
  static inline std::vector<std::string> strList_SaveCode;
  static inline std::vector<int> intList_Count;
  static inline std::vector<std::string> strList_Type;
  static inline std::vector<int> intList_Reward;
  // The rows' collect and Go captions.
  static inline std::string strConfirm;
  static inline std::string strGo;
  // Opens the friends book for a "FriendsRoom" mission's Go button. The friends book (riding with
  // the main menu) points it at its live self; with none live the Go button only closes the window.
  static inline std::function<void()> openFriendsBook;

  engine::Ref<engine::GameObject> btn_DailyMission;
  engine::Ref<engine::GameObject> panelDailyMission;
  engine::Ref<engine::GameObject> iconCanReward;
  std::vector<engine::Ref<engine::GameObject>> missionList;
  engine::Ref<engine::Button> btnCompleteReward;
  engine::Ref<engine::GameObject> iconComplete;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription_CompleteReward;
  engine::Ref<engine::Text> textDescription_Reset;
  engine::Ref<engine::Text> textCompleteRewardCount;

  // Potions of the completion reward.
  int completeRewardItemCount = 2;
  int completeMissionCount_Max = 0;
  int completeMissionCount = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // A new game day's list: today's counts and collections cleared, the missions open now offered.
  void ResetDailyMission();
  // One more deed of this code ("TodayOrder", ...); lights the ready mark when it completes an
  // offered mission not collected yet.
  void SaveDailyMission(const std::string& saveCode);
  // The town store hides the button again after re-showing the menu once today's reward is taken.
  void DailyMissionBtnHide();

  void Btn_OpenDailyMissions();
  void Btn_CloseDailyMissions();
  // The completion reward: two potions, once a day.
  void Btn_GetReward();
  // The completion part of the window: the reward button active once every offered mission is
  // collected, the done mark once the reward is taken.
  void SetClearMission();

 private:
  void DataDailyMission();
};
