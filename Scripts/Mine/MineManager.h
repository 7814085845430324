#pragma once

// The mine of the day. The town map sends the player here and notes where they came from, so
// leaving the mine goes back there. The digging itself arrives with the mine issue.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MineManager : public engine::Behaviour {
 public:
  static inline engine::Ref<MineManager> instance;
  // The scene the player returns to; the witch farm until the map says otherwise.
  static inline std::string strBeforeScene = "WitchFarm";

  void awake() override;
};
