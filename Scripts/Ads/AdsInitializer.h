#pragma once

// Starts the rewarded-ad service once per run, when first updated; whether it started is not
// waited for (a load before it is ready simply fails and the next offer loads again). It rides
// on the kept ads object, so it starts with the first scene that brings one and never again.

#include "engine/core/Component.h"

class AdsInitializer : public engine::Behaviour {
 public:
  void start() override;
};
