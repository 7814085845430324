#pragma once

// The little icon that flies into the bag when the player collects a good (a fish, a forest
// find, a pet product, town-hall crops).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Widgets.h"

class PutIntoBagManager : public engine::Behaviour {
 public:
  static inline engine::Ref<PutIntoBagManager> instance;

  // Its animation plays from the start each time it is shown.
  engine::Ref<engine::Image> imageItem;

  void awake() override;

  // An id the `Inventory` table does not have shows nothing.
  void ShowPutIntoIcon(int id);
};
