#pragma once

// The input gate. A window that opens over the world sets `boolUIOn`, and the camera's pan and
// zoom and the taps on room objects ignore touches while it is set; closing the window clears
// it. The order board and the friends book also set `boolUIOnDubble`, so that the ad offer opened
// over them leaves the gate set when it closes. Both are flags, not counters.

#include "engine/core/Component.h"

class UITouch : public engine::Behaviour {
 public:
  static inline bool boolUIOn = false;
  static inline bool boolUIOnDubble = false;

  // Every scene holds one, so a scene always opens with the gate clear (the options window
  // relies on it after reloading a scene in a new language).
  void awake() override;
};
