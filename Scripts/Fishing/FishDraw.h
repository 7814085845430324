#pragma once

// Which fish a catch brings up. One draw in 3000 is an epic fish (Lari's legendary-fish talk),
// 79 are rare, the rest normal. A normal catch is steered so that a new player collects every
// normal fish twice before chance takes over: while any normal fish is held fewer than twice,
// the catch is the last such fish in table order, so the table's order is the order in which
// new fish arrive in the bag.

#include <cstddef>
#include <functional>
#include <vector>

enum class FishRarity { Epic, Rare, Normal };

// `draw` is the catch's roll, uniform in 0..kFishDrawRange - 1.
inline constexpr int kFishDrawRange = 3000;
FishRarity RarityOfFishDraw(int draw);

// The normal fish the catch brings up: `drawn` (the position a uniform draw chose in `ids`), or,
// while some fish of `ids` is held 0 or 1 times by `heldCount`, the last such one.
std::size_t SteerNormalFish(const std::vector<int>& ids, std::size_t drawn, const std::function<int(int)>& heldCount);
