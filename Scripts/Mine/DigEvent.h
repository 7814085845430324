#pragma once

// Sits on the dig figure. The figure is shown anew for every dig, which starts its swing from
// the first frame; the pick's sound comes with that swing.

#include "engine/core/Component.h"

class DigEvent : public engine::Behaviour {
 public:
  void onEnable() override;
  void PlayDigSound();
};
