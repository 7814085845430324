#pragma once

// Achievements: endless, levelled goals. Each watches a counter in the saved state; whenever the
// counter reaches the achievement's step (`max`) times its level, the player may claim its cash,
// which raises the level and so the next target. Other Parts report deeds here ("Attend",
// "Order", "Furniture", "Capsule", "Fishing", "Forest", "Farm"). The manager owns the window, its
// rows' lists (from the `Achievement` table, row i shown by row object i) and the badge on the
// menu button that tells a claim is waiting.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Widgets.h"

class AchievementManager : public engine::Behaviour {
 public:
  static constexpr int kClaimText = 207;
  static constexpr double kBadgeCheckSeconds = 0.5;

  static inline engine::Ref<AchievementManager> instance;
  static inline std::vector<std::string> strList_Comment;
  static inline std::vector<std::string> strList_Description;
  static inline std::vector<int> intList_Reward;
  static inline std::vector<int> intList_Max;
  static inline std::vector<std::string> strList_SaveCountCode;
  static inline std::vector<std::string> strList_SaveLevelCode;
  // The claim button's label.
  static inline std::string strConfirm;

  engine::Ref<engine::GameObject> panelAchievement;
  std::vector<engine::Ref<engine::GameObject>> achievementList;
  engine::Ref<engine::GameObject> iconCanReward;
  engine::Ref<engine::Text> textTitle;
  std::string strLanguage;

  void awake() override;
  void start() override;

  // One more deed: "save" + `name` + "Count" goes up by one.
  void AddAchievementCount(const std::string& name);
  void Btn_OpenAchievement();
  void Btn_CloseAchievement();
  void SetRewardIcon(bool boolean);

  // Row i's counter, level and target (`max` x level).
  static int CountAt(std::size_t i);
  static int LevelAt(std::size_t i);
  static int TargetAt(std::size_t i);

 private:
  void FillLists();
  engine::Sequence CheckRewards();
};
