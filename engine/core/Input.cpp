#include "engine/core/Input.h"

#include <algorithm>
#include <cstring>

namespace engine {

float Input::axis(const char* name) const {
  if (std::strcmp(name, "Mouse X") == 0) return pointerDelta_.x * 0.1f;
  if (std::strcmp(name, "Mouse Y") == 0) return pointerDelta_.y * 0.1f;
  return 0.0f;
}

void Input::beginFrame() {
  pointerDelta_ = {};
  pressed_ = false;
  released_ = false;
  scroll_ = 0.0f;
  // Touches that ended last frame are gone; the rest stand still until the front-end moves them.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::pointerMoveTo(Vec2 position) {
  pointerDelta_ = pointerDelta_ + (position - pointer_);
  pointer_ = position;
}

void Input::pointerDown(Vec2 position) {
  pointerMoveTo(position);
  held_ = true;
  pressed_ = true;
}

void Input::pointerUp(Vec2 position) {
  pointerMoveTo(position);
  held_ = false;
  released_ = true;
}

}  // namespace engine
