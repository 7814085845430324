#pragma once

// One skin of the workshop's list. Below its level it shows "Lv. " and the level over a dark
// silhouette of the icon; otherwise its price and the copies made, and at 8 copies the sold-out
// mark over a faded icon, no longer tappable. It fills itself from the selected tab each time it
// is shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class WorkShopList : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::GameObject> imageSoldOut;
  engine::Ref<engine::Text> textCount;
  engine::Ref<engine::GameObject> imageCost;
  engine::Ref<engine::Text> textCost;
  engine::Ref<engine::GameObject> imageOpenLevel;
  engine::Ref<engine::Text> textOpenLevel;
  int index = 0;
  int maxCount = 8;

  void awake() override;
  void onEnable() override;
};
