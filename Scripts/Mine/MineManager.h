#pragma once

// The mine of the day. The town map draws today's mine (coins, cash or toys) and lets the player
// in once a day; here the witch digs five of the spots, each revealing an ore drawn by rarity,
// and the five ores' summed worth in today's kind is paid in one reward window, whose closing
// goes back to the scene the player came from. Until the player wins the ghost over with the
// unlock magic, any dig angers it and the mine sends the player out again.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class MineManager : public engine::Behaviour {
 public:
  static constexpr int kDigs = 5;
  // r in 0..69: 0 is epic, 1..39 rare, 40 and over normal (rare ores are the common find).
  static constexpr int kRarityRoll = 70;
  static constexpr int kRareFrom = 1;
  static constexpr int kNormalFrom = 40;

  static inline engine::Ref<MineManager> instance;
  // The scene the player returns to; the witch farm until the map says otherwise.
  static inline std::string strBeforeScene = "WitchFarm";

  // One entry per `MineReward` row, in table order.
  static inline std::vector<std::string> strList_ItemImage;
  static inline std::vector<std::string> strList_ItemName;
  static inline std::vector<std::string> strList_ItemRarity;
  static inline std::vector<int> intList_ItemCount;
  static inline std::vector<std::string> strList_ItemImage_Normal;
  static inline std::vector<std::string> strList_ItemImage_Rare;
  static inline std::vector<std::string> strList_ItemImage_Epic;
  // The ores dug in this visit, in dig order.
  static inline std::vector<std::string> strList_GetOreIcon;

  engine::Ref<engine::GameObject> ghost_Idle;
  engine::Ref<engine::GameObject> ghost_Angry;
  engine::Ref<engine::GameObject> btn_UnlockGhost;
  engine::Ref<engine::GameObject> btn_OpenUsingMagic;
  engine::Ref<engine::GameObject> witch_Miner_Dig;
  std::vector<engine::Ref<engine::Button>> btnList_Item;
  std::vector<engine::Ref<engine::GameObject>> imageList_Arrow;
  engine::Ref<engine::Text> textTimes;

  engine::Ref<engine::GameObject> panelGetOre;
  engine::Ref<engine::Image> imageOre;
  engine::Ref<engine::GameObject> imageName_GetOre;
  engine::Ref<engine::Text> textOreName;
  engine::Ref<engine::GameObject> btnConfirm_GetOre;
  engine::Ref<engine::Text> textConfirm_GetOre;

  engine::Ref<engine::GameObject> panelSystemMessage;
  engine::Ref<engine::Text> textSystemMessage;
  engine::Ref<engine::Text> textConfirm_SystemMessage;
  engine::Ref<engine::Text> textConfirm_Cancel;

  engine::Ref<engine::GameObject> panelTodayReward;
  engine::Ref<engine::Image> iconReward_TodayReward;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textConfirm_TodayReward;

  engine::Ref<engine::GameObject> panelMineClear;
  std::vector<engine::Ref<engine::Image>> imageList_MineClear;
  engine::Ref<engine::Text> textMineClearMessage;
  engine::Ref<engine::Text> textConfirm_MineClear;

  // Hidden at the start and never shown by the mine: the shared reward window pays instead.
  engine::Ref<engine::GameObject> panelReward;
  engine::Ref<engine::Text> textRewardMessage;
  engine::Ref<engine::Text> textItemName;
  engine::Ref<engine::Text> textConfirm_Reward;
  engine::Ref<engine::Image> iconReward;

  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> witchEvent;
  engine::Ref<engine::GameObject> uiObj;
  engine::Ref<engine::GameObject> uiMine;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;
  engine::Ref<engine::GameObject> witchIdle;
  engine::Ref<engine::GameObject> witchFailFace;
  engine::Ref<engine::GameObject> witchMiner_Idle;
  engine::Ref<engine::GameObject> imageEffect;

  // Digs left in this visit.
  int times = kDigs;
  // The summed worth of the ores dug so far, in today's kind.
  int itemCount = 0;
  std::string strType = "Coin";
  std::string strTypeIcon;
  int todayType = 0;
  int index = 0;
  std::string itemIcon;
  int openLevel = 0;
  std::string strLanguage;

  void awake() override;
  void start() override;

  void Btn_GetItem();
  void Btn_Confirm_GetOre();
  void Btn_Confirm_ShowReward();
  void Btn_CloseTodayReward();
  void Btn_UnlockGhost();
  void Btn_OpenUsingMagic();
  void Btn_Back();
  void Btn_CloseBack();
  void Btn_Confirm_Back();

 private:
  void DataMine();
  void DataMineReward();
  void SetTag();
  void GetOpenLevel(const std::string& openCode);
  void RandOre();
  void FalseItem(bool boolean);
  void HideOrShowList(const std::vector<engine::Ref<engine::GameObject>>& list, bool boolean);
  void SetTodayReward();
  void PlaceDigFigure(int spot);
  engine::Sequence WaitTodayReward();
  engine::Sequence ShowOre();
  engine::Sequence ShowMessage();
  engine::Sequence WaitUnlockMap();
};
