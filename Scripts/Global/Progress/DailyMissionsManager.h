#pragma once

// Daily missions: the day's tasks, their progress and rewards. The daily reset starts a new set
// of missions here through the live instance; the missions themselves arrive with the daily
// missions issue.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DailyMissionsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<DailyMissionsManager> instance;

  void awake() override;

  // Starts a new game day's missions. Does nothing until the daily missions issue fills it in.
  void ResetDailyMission();
  // One more deed toward a mission ("TodayOrder", ...). Does nothing until the daily missions
  // issue fills it in.
  void SaveDailyMission(const std::string& code);
};
