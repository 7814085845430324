/*
 * Registers the achievement manager and keeps the first instance to wake as the shared one.
 */
#include "Scripts/Global/AchievementManager.h"

#include "engine/core/Registry.h"

void AchievementManager::awake() {
  if (!instance) instance = this;
}

void AchievementManager::AddAchievementCount(const std::string&) {}

ENGINE_CLASS(AchievementManager) { c.liveInstance(&AchievementManager::instance); }
