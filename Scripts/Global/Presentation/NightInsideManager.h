#pragma once

// Indoor scenes dim at night (20:00 to 06:59, the outdoor scenes' rule) behind one overlay.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class NightInsideManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> imageNight;

  void start() override;
};
