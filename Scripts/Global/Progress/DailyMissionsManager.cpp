#include "Scripts/Global/Progress/DailyMissionsManager.h"

#include "engine/core/Registry.h"

void DailyMissionsManager::awake() {
  if (!instance) instance = this;
}

void DailyMissionsManager::ResetDailyMission() {}

void DailyMissionsManager::SaveDailyMission(const std::string&) {}

ENGINE_CLASS(DailyMissionsManager) { c.liveInstance(&DailyMissionsManager::instance); }
