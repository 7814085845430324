/*
 * Pictures a crop field's state by switching scene objects on and off: both state functions set
 * the timer and the harvest button to opposite values, then hand the matching stage index to Show.
 */
#include "Scripts/WitchFarm/CropStages.h"

#include "Scripts/Global/Frame/SceneFields.h"

void CropStages::Show(const std::vector<engine::Ref<engine::GameObject>>& crops, int cropsLv) {
  // An index outside the list, such as 3 with three stages, hides them all; empty slots are
  // skipped.
  for (std::size_t i = 0; i < crops.size(); ++i) {
    if (crops[i]) crops[i]->setActive(static_cast<int>(i) == cropsLv);
  }
}

void CropStages::ShowGrowing(const engine::Ref<engine::GameObject>& imageTimer,
                             const engine::Ref<engine::GameObject>& btnGetCrops,
                             const std::vector<engine::Ref<engine::GameObject>>& crops) {
  setActive(imageTimer, true);
  setActive(btnGetCrops, false);
  Show(crops, kGrowing);
}

void CropStages::ShowRipe(const engine::Ref<engine::GameObject>& imageTimer,
                          const engine::Ref<engine::GameObject>& btnGetCrops,
                          const std::vector<engine::Ref<engine::GameObject>>& crops) {
  setActive(imageTimer, false);
  setActive(btnGetCrops, true);
  Show(crops, kRipe);
}
