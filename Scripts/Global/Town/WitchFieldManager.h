#pragma once

// The witch standing about in a place: one of a few poses, picked at random on each visit,
// put away while she casts an unlock magic and picked again after it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class WitchFieldManager : public engine::Behaviour {
 public:
  // The live manager, under the name the places call it by.
  static inline engine::Ref<WitchFieldManager> instnace;

  std::vector<engine::Ref<engine::GameObject>> witchList;

  void awake() override;
  void start() override;

  void ShowWitch();
  void HideWitch();
};
