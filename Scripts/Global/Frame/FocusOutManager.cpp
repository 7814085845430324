/*
 * Checks the stored record of the last reset against the clock when the scene starts and, on a new
 * game day, renews the day's saved state and reloads the room. GameDay::Begin decides and updates
 * the record in memory; DailyReset copies it back to the store.
 */
#include "Scripts/Global/Frame/FocusOutManager.h"

#include <optional>
#include <string>

#include "Scripts/Global/Frame/GameDay.h"
#include "Scripts/Global/Frame/SaveKeys.h"
#include "Scripts/Global/Frame/SceneFields.h"
#include "Scripts/Global/Progress/AchievementManager.h"
#include "Scripts/Global/Progress/DailyMissionsManager.h"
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
  GameDay::LastReset last;
  last.exitDay = store().getInt(savekey::ExitDay);
  // A missing key must stay empty rather than become an empty string: Begin falls back to the
  // older rule only when there is no date.
  if (store().hasKey(savekey::ExitGameDate)) last.gameDate = store().getString(savekey::ExitGameDate);
  const std::optional<std::string> kept = last.gameDate;
  const bool newDay = GameDay::Begin(last, engine::clock().now());
  // Written before any reload, so a manager starting in the reloaded scene finds the same game
  // date and stops at the next line.
  if (last.gameDate != kept) store().setString(savekey::ExitGameDate, *last.gameDate);
  if (!newDay) return;

  store().setInt(savekey::ExitDay, last.exitDay);
  if (auto* achievements = AchievementManager::instance.get()) achievements->AddAchievementCount("Attend");
  if (auto* missions = DailyMissionsManager::instance.get()) missions->ResetDailyMission();
  store().deleteKey(savekey::MyInventoryCount(kWitchPotion));
  store().deleteKey(savekey::MineResetDay);
  store().deleteKey(savekey::TodayAds);
  store().deleteKey(savekey::ExitHour);
  TitleManager::boolTitleMode = true;
  startSequence(ReloadAsTitle());
}

engine::Sequence FocusOutManager::ReloadAsTitle() {
  co_await engine::seconds(kReloadDelaySeconds);
  world().loadScene("WitchRoom");
}

ENGINE_CLASS(FocusOutManager) { c.liveInstance(&FocusOutManager::instance); }
