#pragma once

// A curtain's fade: each time the curtain is shown, its image goes from `fromAlpha` to `toAlpha`
// over the length of the animator's clip, counted from the moment the animator restarted.

#include "engine/core/Component.h"

class FadeCurtain : public engine::Behaviour {
 public:
  float fromAlpha = 1.0f;
  float toAlpha = 0.0f;

  void onEnable() override;
  void update() override;

 private:
  void show(float progress);
};
