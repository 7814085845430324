#pragma once

// A friend's room, visited from the friends book. The player gives the friend toys, one
// friendship point each, and watches the level gauge fill; each level gained pays 20 cash, and
// several levels gained at once are paid together in one level-up window. Until the welcome gift
// was paid a talk button stands over the friend: the welcome dialogue ends with 50 cash. At the
// top level the give button makes way for the "MAX" mark, the friendship map's gift lights up,
// and the room offers its own top-level gift of 100 cash, once.
//
// A level-up is acknowledged only when its window is confirmed, after the cash is paid: a player
// who closes the game with the window open finds it again at the next visit, cash and all.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class FriendsRoomManager : public engine::Behaviour {
 public:
  static inline engine::Ref<FriendsRoomManager> instance;
  // The friend being visited, and the scene the room's back button returns to.
  static inline std::string strNpc = "Miu";
  static inline std::string strBeforeScene = "WitchFarm";

  // One background per friend, each named by the friend's key.
  std::vector<engine::Ref<engine::GameObject>> bgList;
  // The variants each friend can be drawn in, each named by the friend's key.
  std::vector<engine::Ref<engine::GameObject>> npcList_Claire;
  std::vector<engine::Ref<engine::GameObject>> npcList_Ella;
  std::vector<engine::Ref<engine::GameObject>> npcList_Ettie;
  std::vector<engine::Ref<engine::GameObject>> npcList_Kiwi;
  std::vector<engine::Ref<engine::GameObject>> npcList_Miu;
  std::vector<engine::Ref<engine::GameObject>> npcList_Tuxe;
  std::vector<engine::Ref<engine::GameObject>> npcList_All;
  engine::Ref<engine::GameObject> btnDialogue;
  engine::Ref<engine::Image> image_Npc;
  engine::Ref<engine::Text> textNpcName;
  engine::Ref<engine::Text> textNpcLevel;
  engine::Ref<engine::GameObject> imageGageBar;
  engine::Ref<engine::Text> textExp;
  engine::Ref<engine::Button> btnGiveItem;
  engine::Ref<engine::GameObject> imageComplete;
  engine::Ref<engine::GameObject> imageEffect;
  engine::Ref<engine::GameObject> iconFriendship_New;
  // The room's top-level cash gift, shown at the top level until it was taken.
  engine::Ref<engine::GameObject> btnMaxLevelGift;
  engine::Ref<engine::GameObject> panelGiveItem;
  engine::Ref<engine::Text> textMessage_GiveItme;
  engine::Ref<engine::Text> textConfirm_GiveItem;
  engine::Ref<engine::Text> textSendItemCount;
  engine::Ref<engine::Text> textGiveItem;
  engine::Ref<engine::GameObject> panelLevelUp;
  engine::Ref<engine::Image> imageNpc_LevelUp;
  engine::Ref<engine::Text> textNpcName_LevelUp;
  engine::Ref<engine::Text> textNowLevel;
  engine::Ref<engine::Text> textNewLevel;
  engine::Ref<engine::Text> textDescription_LevelUp;
  engine::Ref<engine::Text> textConfirm_LevelUp;
  engine::Ref<engine::GameObject> panelWelcomeGift;
  engine::Ref<engine::Text> textOpenFriendshipMap;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void OpenDialogue();
  void Btn_GiveItem();
  void Btn_CloseGiveItem();
  void Btn_Confirm();
  void Btn_Plus();
  void Btn_Minus();
  void PointerDownPlus();
  void PointerDownMinus();
  void PointerUp();
  void Btn_Confirm_LevelUp();
  void Btn_GetGift();
  void GetWelcomeGift();
  void GoToBeforeScene();
  // The top-level look; the map calls it once its gift was opened.
  void SetMaxLevel();

 private:
  void SetLevelTable();
  void ShowFriend();
  void SetGage();
  void SetCheckItemCount();
  void ShowCountText();
  void PayWelcomeGift();
  void StartCounting(const char* direction);
  engine::Sequence HoldToRepeat();
  int TotalExp() const;

  std::vector<int> intList_LevelExpTable;
  std::vector<int> intList_AddExpTable;
  int maxExp = 0;
  int addExp = 1;
  int itemCount = 0;
  int rewardCash = 20;
  int newRewardCash = 0;
  int welcomeGiftCash = 50;
  int maxLevelGitCash = 100;
  int gageW = 120;
  int gageH = 30;
  float countSpeed = 0.2f;
  float waitTime = 0.5f;
  bool boolGetExp = false;
  bool boolCounting = false;
  bool checkDialogueOngoing = false;
  std::string countPlusOrMinus = "Plus";
  std::string strLanguage;
  // The level the open level-up window acknowledges, with the points within it, written once
  // its cash is paid.
  int pendingLevel = 0;
  int pendingExp = 0;
  engine::SequenceHandle hold_;
};
