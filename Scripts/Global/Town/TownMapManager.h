#pragma once

// The town map: the window the player travels from. It lists every place of the `Navigation`
// table as a button (row i is button i), shows which places have opened, pops a newly opened
// place up once, marks where the player is and where something is waiting, and moves to the
// chosen place's scene. The mine's button opens the mine of the day instead: once the mine is
// unlocked a type is drawn each game day, and once its ghost is freed the day's one visit goes
// through the mine window.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class TownMapManager : public engine::Behaviour {
 public:
  // A place that has just opened shows up this long after the map opens, then plays its pop-up.
  static constexpr double kNewPlaceDelaySeconds = 0.5;

  engine::Ref<engine::GameObject> panelTownMap;
  engine::Ref<engine::Text> textTitle;
  // One per `Navigation` row, in row order.
  std::vector<engine::Ref<engine::Button>> btnList_Map;
  std::vector<engine::Ref<engine::Text>> textList_MapName;
  std::vector<engine::Ref<engine::GameObject>> iconList_Attention;
  // You-are-here markers, by the rows' `id` cells.
  std::vector<engine::Ref<engine::GameObject>> iconList_Navigation;

  engine::Ref<engine::GameObject> panelMine;
  engine::Ref<engine::GameObject> imageTodayType_OnMap;
  engine::Ref<engine::Image> iconTodayType_OnMap;
  engine::Ref<engine::Image> iconTodayType_OnMineWindow;
  engine::Ref<engine::Text> textTitle_Mine;
  engine::Ref<engine::Text> textTodayReward;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::GameObject> btnConfirm;
  engine::Ref<engine::GameObject> imageComplete;

  void awake() override;
  void start() override;

  void BtnOpenMap();
  void BtnCloseMap();
  // A place button: its tag is its row.
  void Btn_MoveScene();
  void Btn_MineOpen();
  void Btn_MineClose();
  void Btn_GoToMine();

 private:
  static constexpr int kMineTitleText = 605;
  static constexpr int kMineDescriptionText = 606;
  static constexpr int kConfirmText = 201;

  void DataMap();
  void SetTag();
  void ShowMap();
  void SetBtnAni(std::size_t i);
  engine::Sequence PopUpNewPlace(std::size_t i);
  void ShowTownNavi();
  void ShowAttentionMark();
  void GetTime(const std::string& saveName, std::size_t iconNum);
  void ShowAttention(std::size_t i);
  void ResetMine();
  void DataMineType();
  void DataMineIcon();
  void SetMine();
  void SetEnterMine();

  std::vector<std::string> strList_MapName;
  std::vector<std::string> strList_OpenCode;
  std::vector<std::string> strList_TutorialCode;
  std::vector<std::string> strList_SaveTutorialCode;
  std::vector<int> intList_MineId;
  std::string strMineIcon;
  // The mine's row: its name titles the mine window.
  int mineNum = 8;
  int mineResetDay = 0;
  std::string strLanguage;
};
