#pragma once

// One piece of the point store's list: its icon, rarity, price in store points and the cat mark
// when a cat animation comes with it. The row fills itself from the store's selected pieces each
// time it is shown; the store hides the rows of pieces already owned.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class Store_PointFurnitureList : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Image> imageRarity;
  engine::Ref<engine::Text> textItemCost;
  engine::Ref<engine::GameObject> iconCatAnimation;

  void awake() override;
  void onEnable() override;
};
