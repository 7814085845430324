/*
 * Turns the table of level steps into running sums and reads from them a level, a points cap and a
 * gauge width.
 */
#include "Scripts/Global/Town/FriendshipLevel.h"

#include <algorithm>

std::vector<int> RunningSums(const std::vector<int>& levelExp) {
  std::vector<int> sums;
  sums.reserve(levelExp.size());
  long long sum = 0;
  for (int exp : levelExp) {
    sum += exp;
    // The sum runs in 64 bits and each entry is held within 0 to 2147483647, so a long table
    // cannot wrap into a negative threshold that any total would pass.
    sums.push_back(static_cast<int>(std::clamp<long long>(sum, 0, 2147483647LL)));
  }
  return sums;
}

int LevelOf(int total, const std::vector<int>& runningSums) {
  return static_cast<int>(
      std::count_if(runningSums.begin(), runningSums.end(), [total](int sum) { return total >= sum; }));
}

int MaxExpOf(const std::vector<int>& levelExp) {
  if (levelExp.size() < 2) return 0;
  const std::vector<int> sums = RunningSums(levelExp);
  return sums[sums.size() - 2];
}

float GaugeWidth(float fullWidth, int need, int exp) {
  if (need <= 0) return 0.0f;
  return fullWidth / static_cast<float>(need) * static_cast<float>(exp);
}

void OutlineFriendshipLevel(const engine::Ref<engine::Text>& label) {
  if (!label) return;
  label->outlineWidth = 0.5f;
  label->outlineColor = engine::Color::fromBytes(152, 90, 54, 255);
}
