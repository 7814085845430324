#pragma once

// One piece of a capsule machine's list: its icon, rarity and name. An owned piece is faded and
// marked sold out. A piece that comes with a cat animation shows the cat mark and stays tappable
// for its preview; the others do not respond. The row fills itself from the store's selected
// pieces each time it is shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class Store_CapsuleFurnitureList : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageItem;
  engine::Ref<engine::Image> imageRarity;
  engine::Ref<engine::Text> textItemName;
  engine::Ref<engine::GameObject> iconSoldOut;
  engine::Ref<engine::GameObject> iconCatAnimation;

  void awake() override;
  void onEnable() override;
};
