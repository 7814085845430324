#pragma once

// Both crop fields, the witch's own and the town hall's, picture their state with three stage
// objects of which exactly one shows: the bare (or locked) field, the growing crop, the ripe crop.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace CropStages {

inline constexpr int kBare = 0;
inline constexpr int kGrowing = 1;
inline constexpr int kRipe = 2;

// Shows stage `cropsLv` of `crops` and hides the others.
void Show(const std::vector<engine::Ref<engine::GameObject>>& crops, int cropsLv);

}  // namespace CropStages
