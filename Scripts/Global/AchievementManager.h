#pragma once

// Achievements: counters for the player's deeds ("Attend", "Order", "Furniture", ...) and their
// levels and claims. Every Part reports its deeds here through the live instance; the counting
// itself and the achievements window arrive with the achievements issue.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AchievementManager : public engine::Behaviour {
 public:
  static inline engine::Ref<AchievementManager> instance;

  void awake() override;

  // One more deed of this kind. Does nothing until the achievements issue fills it in.
  void AddAchievementCount(const std::string& name);
};
