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

// A growing field shows its timer and keeps its harvest button away; a ripe one the other way.
void ShowGrowing(const engine::Ref<engine::GameObject>& imageTimer, const engine::Ref<engine::GameObject>& btnGetCrops,
                 const std::vector<engine::Ref<engine::GameObject>>& crops);
void ShowRipe(const engine::Ref<engine::GameObject>& imageTimer, const engine::Ref<engine::GameObject>& btnGetCrops,
              const std::vector<engine::Ref<engine::GameObject>>& crops);

}  // namespace CropStages
