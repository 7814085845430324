#pragma once

// A little attention mark the designers put wherever the player should hear that the witch
// pot's brew has had its time (the alchemy room's door on the witch farm). It looks only at the
// clock: a brew an ad finished early lights it once the full brew time has passed, and a pot
// whose piece was taken lights none.

#include "Scripts/Global/Frame/Countdown.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Alarm : public engine::Behaviour {
 public:
  static constexpr const char* kCountdown = "WitchPot";

  engine::Ref<engine::GameObject> iconAttention;
  int maxTime = 0;
  int totalSeconds = 0;
  bool timerActive = false;

  void start() override;
  void fixedUpdate() override;

 private:
  bool TimeSetting();
  void Timer();

  Countdown countdown{kCountdown};
};
