#pragma once

// The field beside the town hall. It opens with the level-up that unlocks it ("saveUnlockCrops02"),
// shows a magic button that wakes it, and from then on cycles like the witch's own field on the
// "Crops02" countdown. A harvest is a single tap that puts 20 mini pumpkins straight into the bag,
// with a floating count and the get sound; a rewarded ad can ripen it at once. The hall has no
// farm manager, so the field hides and brings back the hall's menus around its magic itself.

#include <vector>

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class TownHallCrops : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "Crops02";
  static constexpr const char* kUnlockCode = "UnlockCrops02";
  static constexpr int kCropsId = 100501;
  static constexpr double kCropsCountSeconds = 1.0;
  static constexpr double kEffectSeconds = 4.0;
  static constexpr double kStageSeconds = 1.0;

  static inline engine::Ref<TownHallCrops> instance;
  // Class-wide, so that the ad's ripening stops the poll of whichever field is live.
  static inline bool timerActive = false;

  engine::Ref<engine::GameObject> btn_OpenUsingMagic;
  engine::Ref<engine::GameObject> imageEffect;
  // The three stages: bare or locked, growing, ripe.
  std::vector<engine::Ref<engine::GameObject>> crops;
  engine::Ref<engine::GameObject> btnGetCrops;
  engine::Ref<engine::GameObject> imageTimer;
  engine::Ref<engine::Text> textTimer;
  engine::Ref<engine::GameObject> imageCropsCount;
  engine::Ref<engine::Text> textCropsCount;
  engine::Ref<engine::GameObject> uiTownHall;
  engine::Ref<engine::GameObject> mainCam;
  engine::Ref<engine::GameObject> witchMagic;
  engine::Ref<engine::GameObject> hamsterScene01;
  engine::Ref<engine::GameObject> hamsterScene02;

  int addCropsCount = 20;
  int maxTime = 0;
  int totalSeconds = 0;
  // The level that unlocks the field; looked up, not shown.
  int openLevel = 0;

  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // The magic button of an unlocked field.
  void OpenUsingMagic();
  // The ripe crop: harvest at once.
  void GetCrops();
  // The rewarded ad that ripens the field now.
  void OpenAds();
  void Harvest_Complete();

 private:
  void SetStart();
  void GetOpenLevel(const char* openCode);
  void LockedCrops();
  void HideCrops();
  void ShowCrops(int cropsLv);
  void Harvest_Wait();
  void ResetTime();
  bool TimeSetting();
  void Timer();
  engine::Sequence FalseImageCropsCount();
  engine::Sequence WaitUnlockMap();

  Countdown countdown{kCountdown};
};
