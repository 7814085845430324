#pragma once

// Fits the UI to the screen: on screens up to 3:2 (tablets, old phones) the canvas keeps its
// reference width and grows in height; on 3:2 and wider it keeps its reference height.

#include "engine/core/Component.h"

class ScreenManager : public engine::Behaviour {
 public:
  static constexpr float kHeightFromRatio = 1.5f;

  // Sets the match factor of the canvas this manager belongs to (the outermost one above it).
  void awake() override;
};
