#include "Scripts/Global/Frame/FocusOutManager.h"

#include <optional>
#include <string>

#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
#include "Scripts/Global/Frame/GameDay.h"
#include "Scripts/WitchRoom/TitleManager.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/Clock.h"
#include "engine/services/Services.h"
#include "engine/services/Store.h"

void FocusOutManager::awake() {
  if (!instance) instance = this;
}

void FocusOutManager::start() { DailyReset(); }

void FocusOutManager::DailyReset() {
  engine::Store& store = *engine::services().store;
  GameDay::LastReset last;
  last.exitDay = store.getInt(GameDay::kExitDayKey);
  if (store.hasKey(GameDay::kExitGameDateKey)) last.gameDate = store.getString(GameDay::kExitGameDateKey);
  const std::optional<std::string> kept = last.gameDate;
  const bool newDay = GameDay::Begin(last, engine::services().clock->now());
  if (last.gameDate != kept) store.setString(GameDay::kExitGameDateKey, *last.gameDate);
  if (!newDay) return;

  store.setInt(GameDay::kExitDayKey, last.exitDay);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Attend");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->ResetDailyMission();
  store.deleteKey("saveMyInventoryCount" + std::to_string(kWitchPotion));
  store.deleteKey("saveMineResetDay");
  store.deleteKey("saveTodayAds");
  store.deleteKey("saveExitHour");
  TitleManager::boolTitleMode = true;
  startSequence(ReloadAsTitle());
}

engine::Sequence FocusOutManager::ReloadAsTitle() {
  co_await engine::seconds(kReloadDelaySeconds);
  world().loadScene("WitchRoom");
}

ENGINE_CLASS(FocusOutManager) { c.liveInstance(&FocusOutManager::instance); }
