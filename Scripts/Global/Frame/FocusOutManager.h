#pragma once

// The daily reset. Each time a scene holding this manager opens on a new game day (GameDay.h),
// the day's counters start over: "Attend" is counted, the daily missions are drawn anew, the
// witch potions of the day before are gone, the mine, the ad count and the weather hour are
// forgotten, and the room is reloaded as the title screen a second later.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

class FocusOutManager : public engine::Behaviour {
 public:
  static constexpr int kWitchPotion = 100101;
  static constexpr double kReloadDelaySeconds = 1.0;

  static inline engine::Ref<FocusOutManager> instance;

  void awake() override;
  void start() override;

  // Runs the daily reset if a new game day has begun.
  void DailyReset();

 private:
  engine::Sequence ReloadAsTitle();
};
