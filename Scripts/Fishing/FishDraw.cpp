/*
 * Sorts a catch's roll into a rarity by fixed limits, and overrides a normal draw while the bag is
 * short of some fish.
 */
#include "Scripts/Fishing/FishDraw.h"

FishRarity RarityOfFishDraw(int draw) {
  if (draw == 0) return FishRarity::Epic;
  if (draw < 80) return FishRarity::Rare;
  return FishRarity::Normal;
}

std::size_t SteerNormalFish(const std::vector<int>& ids, std::size_t drawn, const std::function<int(int)>& heldCount) {
  std::size_t chosen = drawn;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The loop does not stop at the first match, so a later short fish replaces an earlier one.
    if (heldCount(ids[i]) <= 1) chosen = i;
  }
  return chosen;
}
