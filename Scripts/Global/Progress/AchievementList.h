#pragma once

// One row of the achievements window: title and description, the counter against its target
// with a gauge, the cash reward and the claim button. A row refreshes itself each time it is
// shown. The counter is never spent: a counter far past the target allows several claims in a
// row, each raising the target by one step.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class AchievementList : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textComment;
  engine::Ref<engine::Text> textGage;
  engine::Ref<engine::Text> textConfirm;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Image> imageGage;
  engine::Ref<engine::Button> btnConfirm;
  float gageW = 600.0f;
  float gageH = 30.0f;
  int index = 0;

  void onEnable() override;

  void GetReward();

 private:
  void Refresh();
};
