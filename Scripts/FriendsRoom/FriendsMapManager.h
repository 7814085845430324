#pragma once

// The friendship map inside a friend's room: the twenty levels as a path, the friend standing
// at the level reached, reward stops of 50 cash each taken once their level is reached, and at
// level 20 the gift of the friend's special furniture piece. Once that gift was taken the
// friendship is complete and the gift turns into the witch's picture.
//
// The manager sits on the map's window: showing the window marks the progress and sets the
// input gate, hiding it clears the gate.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class FriendsMapManager : public engine::Behaviour {
 public:
  static constexpr int kStopCash = 50;

  // One entry per level: entry i is level i + 1.
  std::vector<engine::Ref<engine::Image>> imageList_Level;
  std::vector<engine::Ref<engine::Text>> textList_Level;
  std::vector<engine::Ref<engine::Button>> btnList_Reward;
  std::vector<engine::Ref<engine::GameObject>> imageList_Effect;
  std::vector<engine::Ref<engine::GameObject>> iconList_Navi;
  engine::Ref<engine::Button> btnGift;
  engine::Ref<engine::GameObject> imageGiftEffect;
  engine::Ref<engine::GameObject> imageGift;
  engine::Ref<engine::Image> imageNpc;
  engine::Ref<engine::GameObject> imageWitch;
  engine::Ref<engine::GameObject> panelReward;
  engine::Ref<engine::Image> imageItemIcon;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textGoToRoom;
  int rewardCash = kStopCash;
  // The stop last tapped.
  int index = 0;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void Btn_OpenFriendsMap();
  void Btn_CloseFriendsMap();
  void Btn_Reward();
  void Btn_GetGift();
  void Btn_ConfirmGift();

 private:
  void SetRewardMap();
  void SetGetReward();
  void SetClearMap();
};
