#include "Scripts/Global/Town/WitchFieldManager.h"

#include "engine/core/Registry.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"

void WitchFieldManager::awake() {
  if (!instnace) instnace = this;
}

void WitchFieldManager::start() { ShowWitch(); }

void WitchFieldManager::ShowWitch() {
  HideWitch();
  if (witchList.empty()) return;
  const int pick = engine::services().random->range(0, static_cast<int>(witchList.size()));
  if (const auto& witch = witchList[static_cast<std::size_t>(pick)]) witch->setActive(true);
}

void WitchFieldManager::HideWitch() {
  for (const auto& witch : witchList) {
    if (witch) witch->setActive(false);
  }
}

ENGINE_CLASS(WitchFieldManager) {
  c.field("witchList", &WitchFieldManager::witchList);
  c.liveInstance(&WitchFieldManager::instnace, "instnace");
}
