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
  for (int id : endNextFrame_) {
    if (Touch* t = findTouch(id)) t->phase = TouchPhase::Ended;
  }
  endNextFrame_.clear();
}

Touch* Input::findTouch(int fingerId) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::touchDown(int fingerId, Vec2 position) {
  Touch* t = findTouch(fingerId);
  if (!t) t = &touches_.emplace_back();
  *t = {fingerId, position, {}, TouchPhase::Began};
}

void Input::touchMoveTo(int fingerId, Vec2 position) {
  Touch* t = findTouch(fingerId);
  if (!t) return;
  t->deltaPosition = t->deltaPosition + (position - t->position);
  t->position = position;
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::touchUp(int fingerId, Vec2 position) {
  Touch* t = findTouch(fingerId);
  if (!t) return;
  const TouchPhase was = t->phase;
  touchMoveTo(fingerId, position);
  if (was == TouchPhase::Began) {
    t->phase = TouchPhase::Began;
    endNextFrame_.push_back(fingerId);
  } else {
    t->phase = TouchPhase::Ended;
  }
}

void Input::pointerMoveTo(Vec2 position) {
  pointerDelta_ = pointerDelta_ + (position - pointer_);
  pointer_ = position;
}

void Input::pointerDown(Vec2 position) {
  // A finger lands where it lands: it did not travel there from where the last one lifted, so
  // the movement axes do not count the jump (a pan would leap by it). A mouse reports its way
  // to the press as motion first.
  pointer_ = position;
  held_ = true;
  pressed_ = true;
}

void Input::pointerUp(Vec2 position) {
  pointerMoveTo(position);
  held_ = false;
  released_ = true;
}

}  // namespace engine
