#pragma once

// The developer panel: buttons that edit the saved state directly while the game is tested
// (money, goods, levels, places, countdowns, the whole game). It exists only in a run started
// with --dev: without it the panel removes itself, and its open button with it, as the scene is
// created, so no tap, key or script can reach a cheat in a player's game. Apart from money, an
// action shows when the next scene is loaded.
//
// Wiping the game asks first, and the wipe seals the saved state until the game has quit: in
// the second before it closes, the open scene can write nothing back into the empty save.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/services/LocalTime.h"
#include "engine/ui/Widgets.h"

class AdminManager : public engine::Behaviour {
 public:
  static constexpr int kResetQuestionText = 2501;
  static constexpr int kResetDoneText = 2502;
  static constexpr int kConfirmText = 201;
  static constexpr int kCancelText = 216;
  static constexpr double kQuitSeconds = 1.0;
  // A countdown stamped this long ago is over: the longest wait in the tables is shorter.
  static constexpr int kFinishedAgoSeconds = 30 * 3600;
  static constexpr int kOwlReturnAgoSeconds = 4 * 3600;

  // The panel of a run started with --dev; empty in a player's game.
  static inline engine::Ref<AdminManager> instance;

  engine::Ref<engine::GameObject> panelAdmin;
  engine::Ref<engine::Text> textMyLevel;
  engine::Ref<engine::Text> textAdsCount;
  // The question before the wipe, and what it says once the save is gone.
  engine::Ref<engine::GameObject> panelGameReset;
  engine::Ref<engine::Text> textGameReset;
  engine::Ref<engine::GameObject> btnGameResetConfirm;
  engine::Ref<engine::GameObject> btnGameResetCancel;
  engine::Ref<engine::Text> textGameResetConfirm;
  engine::Ref<engine::Text> textGameResetCancel;

  // When the manager was created, less 30 hours: a countdown stamped with it is finished.
  engine::LocalDateTime resetTime;

  void awake() override;
  void onDestroy() override;

  void Btn_OpenAdmin();
  void Btn_CloseAdmin();

  void GameReset();
  void Btn_GameResetConfirm();
  void Btn_GameResetCancel();
  void AdsCount_Reset();
  void DefaultSetting();
  void Inventory_Reset();
  void Inventory_Add();
  void Inventory_Max();
  void Coin_Add();
  void Coin_Reset();
  void Coin_Max();
  void Cash_Add();
  void Cash_Reset();
  void Cash_Max();
  void LevelUp();
  // The level's unlock flags only: no window, no reward.
  void LevelUpEvent();
  void Furniture_Save();
  void Furniture_Reset();
  void RoomSkin_Save();
  void HomeLevel_Reset();
  void HomeLevel_Max();
  void WitchPot_Complete();
  void Crops01_Complete();
  void WitchPotion_Add();
  void Toy_Add();
  void Toy_Reset();
  void Crops02_Reset();
  void Crops02_Save();
  void Weather_Night();
  void Weather_Day();
  void Weather_Rain();
  void Weather_Sunny();
  void Farm_Reset();
  void Farm_Save();
  void FarmPet_Reset();
  void FarmPet_TimeReset();
  void Pub_Reset();
  void Pub_Save();
  void PubGift_Reset();
  void SetNpc(const std::string& saveCode, int saveCount);
  void NpcDialogue_Save();
  void NpcDialogue_Reset();
  void FriendsRoom_WelcomeGift_Reset();
  void Achive_OrderCount_Add();
  void Forest_Reset();
  void ForestBear_Reset();
  void ForestBear_Save();
  void Ghost_Reset();
  void Mine_Reset();
  void Owl_Return();
  void StorePoint_Reset();
  void StorePoint_Add();
  void CatAnimation_Save();
  void CatAnimation_Reset();
  void Collection_Reset();
  void MenuBtn_Save();

 private:
  void SetItemCounts(bool toMax);
  void AddMoney(std::string_view key, int add);
  void SetMoney(std::string_view key, int value);
  engine::Sequence QuitAfterWipe();
  bool wiping_ = false;
};
