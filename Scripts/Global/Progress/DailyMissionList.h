#pragma once

// One mission row of the daily missions window: the task, its reward, a gauge of today's count
// against the target, and either the Go button (not done yet), the collect button (done) or
// neither (collected). A row fills itself each time it is shown. Counts past the target stay
// saved but show capped at it ("3 / 3").

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class DailyMissionList : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageGage;
  engine::Ref<engine::Image> imageType;
  engine::Ref<engine::Text> textSubject;
  engine::Ref<engine::Text> textRewardCoin;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Text> textGo;
  engine::Ref<engine::Text> textGage;
  engine::Ref<engine::GameObject> btnConfirm;
  engine::Ref<engine::GameObject> btnGo;
  engine::Ref<engine::Image> imageCheck;
  // The gauge's full size.
  float gageW = 430.0f;
  float gageH = 30.0f;

  // The mission this row shows, from its label.
  int index = -1;
  std::string rewardType;
  float perGageW = 0.0f;

  void onEnable() override;

  void Btn_GetReward();
  void Btn_Go();

 private:
  void SetGage();
  bool HasMission() const;
};
