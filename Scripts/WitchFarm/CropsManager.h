#pragma once

// The witch's own field on her farm. It starts locked; its locked button plays the unlock magic,
// after which the field is ripe at once and then cycles: harvest, grow for the "Crops01"
// countdown, ripe again. It grows on the device clock, so it also ripens while the game is
// closed. A harvest pays coins through a confirm panel: a base sum plus 50 coins a level, the
// bonus stopping at 10,000 (level 200).

#include <string>
#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class CropsManager : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "Crops01";
  static constexpr int kCoinWordText = 301;
  static constexpr int kConfirmText = 201;
  static constexpr int kDoubleConfirmText = 207;
  static constexpr int kMessageText = 803;
  static constexpr int kBonusLabelText = 804;
  static constexpr double kEffectSeconds = 4.0;
  static constexpr double kStageSeconds = 1.0;
  static constexpr double kMenuButtonsSeconds = 3.0;
  static constexpr int kTutorialAfterMagic = 3;

  static inline engine::Ref<CropsManager> instance;

  // The three stages: bare or locked, growing, ripe.
  std::vector<engine::Ref<engine::GameObject>> crops;
  engine::Ref<engine::GameObject> btn_CropsLocked;
  engine::Ref<engine::GameObject> effectCrops;
  engine::Ref<engine::GameObject> btnGetCrops;
  engine::Ref<engine::GameObject> imageTimer;
  engine::Ref<engine::Text> textTimer;

  engine::Ref<engine::GameObject> panelGetGrops;
  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Text> textReward01;
  engine::Ref<engine::Text> textReward02;
  engine::Ref<engine::Text> textConfirmAds;
  engine::Ref<engine::Text> textConfirm;
  // The double-reward button. Nothing shows it yet: it waits for rewarded ads.
  engine::Ref<engine::GameObject> btnConfirm_Ads;
  engine::Ref<engine::GameObject> iconAds;

  engine::Ref<engine::GameObject> witch_Magic_Crops;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;

  int defaultCoin = 2000;
  int perCoin = 50;
  int maxCoin = 10000;
  int bonusCoin = 0;

  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // The locked field's button.
  void OpenUsingMagic();
  // The ripe crop's button: the harvest panel.
  void GetCrops();
  void Btn_Confirm_GetReward();
  void Btn_Confirm_GetReward_Ads();
  void Harvest_Complete();

  // The level bonus of a harvest: 50 coins a level, at most 10,000.
  static int BonusCoin(int level, int perCoin, int maxCoin);

 private:
  void LockCrops();
  void SetStart();
  void ShowCrops(int cropsLv);
  void Harvest_Wait();
  void Harvest(int coins);
  void ResetTime();
  bool TimeSetting();
  void Timer();
  engine::Sequence WaitUnlockMap();

  Countdown countdown{kCountdown};
};
