#pragma once

// One slot of the bag window. Its tag is its list position; each time it is shown it fills
// itself from the bag's lists with the item's icon, unit price and held count. Tapping it opens
// the sell window for that item.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class InventoryList : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imageIcon;
  engine::Ref<engine::Text> textItemCount;
  engine::Ref<engine::Text> textItemPrice;
  int index = 0;

  void onEnable() override;

  void OpenDetail();
};
