#pragma once

// The player's level and experience, the unlocks each level brings, and the level-up window.
// Experience comes from filled orders; a level needs level x 14 + 30 of it. Reaching a level sets
// every `OpenMap` flag of that level and, once the reward window in front of it closes, opens
// the level-up window: the reward items appear one by one, 1000 coins and 10 cash are paid, and
// a Go button leads to the place that just opened. The manager also owns the level badge and
// gauge of the main screen and shows and hides the main menu group.
//
// A level-up is saved as owed ("saveLevelUpPending") from the moment it happens until its window
// has paid. A player who closes the game or leaves the scene before the window has paid gets the
// window, and the reward, at the next scene that shows the main screen.

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class MyLevelManager : public engine::Behaviour {
 public:
  static constexpr double kRevealWaitSeconds = 0.5;
  static constexpr double kRewardItemSeconds = 0.15;
  static constexpr int kConfirmText = 201;
  static constexpr int kGoText = 217;
  static constexpr int kTitleText = 1601;
  static constexpr int kDescriptionText = 403;

  // Experience a level needs before the next.
  // Held within 32 bits for any saved level, however large.
  static constexpr int MaxExpOf(int level) {
    return static_cast<int>(
        std::clamp<long long>(level * 14LL + 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }

  static inline engine::Ref<MyLevelManager> instance;
  // Between a level-up and the opening of its window; the reward window opens it when it closes.
  static inline bool boolLevelUp = false;

  engine::Ref<engine::GameObject> uiMenu;
  engine::Ref<engine::Image> image_Gage;
  engine::Ref<engine::Text> textMyLevel;
  engine::Ref<engine::Text> textMyExp;
  engine::Ref<engine::GameObject> effect_Circle;

  engine::Ref<engine::GameObject> panelLevelUp;
  engine::Ref<engine::GameObject> btnConfirm;
  engine::Ref<engine::GameObject> btnGo;
  std::vector<engine::Ref<engine::GameObject>> itemList_Reward;
  engine::Ref<engine::Text> textTitle;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<engine::Text> textNotice;
  engine::Ref<engine::Text> textRewardCash;
  engine::Ref<engine::Text> textRewardCoin;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textGo;

  int levelUpRewardCash = 10;
  int levelUpRewardCoin = 1000;
  float gageW = 136.0f;
  int gageH = 32;

  int myLevel = 0;
  int myExp = 0;
  int maxExp = 0;
  float perGageW = 0.0f;
  float newGageW = 0.0f;
  // The scene of the Go button, or "none".
  std::string where = "none";
  std::string strLevelUpMessage;
  std::string strLanguage;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  // At most one level per call: experience beyond the new level's need stays and the next call
  // levels up again.
  void AddExp(int addExp);
  // Sets the flags of the `OpenMap` rows of the current level and owes the player the window.
  void LevelUpEvent();
  void OpenLevelUpReward();
  void Btn_LevelUpConfirm();
  void Btn_Go();
  void ShowMyLevel();
  void ShowExpGage();
  void UIMenu_Close();
  void UIMenu_Open();

 private:
  // The current level's notice and Go destination; the last `OpenMap` row of the level stands.
  void ReadLevelRows(bool setFlags);
  void OpenPendingLevelUp();
  engine::Sequence RevealLevelUp();

  bool revealing_ = false;
  // The input gate as the window found it, given back when it closes.
  bool gateBefore_ = false;
};
