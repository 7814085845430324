#include "Scripts/WitchFarm/CropStages.h"

void CropStages::Show(const std::vector<engine::Ref<engine::GameObject>>& crops, int cropsLv) {
  for (std::size_t i = 0; i < crops.size(); ++i) {
    if (crops[i]) crops[i]->setActive(static_cast<int>(i) == cropsLv);
  }
}
