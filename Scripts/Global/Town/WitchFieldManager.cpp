/*
 * Shows one object of witchList at a time: start and each later ShowWitch first hide the whole
 * list, then switch on one entry drawn at random, so the earlier pose is gone before the next
 * appears.
 */
#include "Scripts/Global/Town/WitchFieldManager.h"

#include "Scripts/Global/Frame/SceneFields.h"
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
  // The upper bound is exclusive: a list of three draws 0, 1 or 2.
  const int pick = engine::random().range(0, static_cast<int>(witchList.size()));
  setActive(witchList[static_cast<std::size_t>(pick)], true);
}

void WitchFieldManager::HideWitch() {
  for (const auto& witch : witchList) setActive(witch, false);
}

ENGINE_CLASS(WitchFieldManager) {
  c.field("witchList", &WitchFieldManager::witchList);
  c.liveInstance(&WitchFieldManager::instnace, "instnace");
}
