/*
 * Clears both static input flags whenever a UITouch wakes, and registers them by name.
 */
#include "Scripts/Global/Frame/UITouch.h"

#include "engine/core/Registry.h"

void UITouch::awake() {
  boolUIOn = false;
  boolUIOnDubble = false;
}

ENGINE_CLASS(UITouch) {
  c.staticValue("boolUIOn", &UITouch::boolUIOn);
  c.staticValue("boolUIOnDubble", &UITouch::boolUIOnDubble);
}
