/*
 * Translates SDL events into pointer calls, scrolling and touches on an engine::Input. The touch
 * list lives in the input: a finger event copies it, edits the copy and sets it back. The bridge
 * keeps just the link from SDL's finger to the touch number, the finger acting as pointer and the
 * touches still to be ended. Positions are converted as events arrive, so setSizes() has to be up
 * to date before handle() is called.
 */
#include "apps/window/InputBridge.h"

#include <algorithm>

namespace app {
namespace {

// Points into the vector, so the result is good until the vector grows; null when the number is
// not there.
engine::Touch* findTouch(std::vector<engine::Touch>& touches, int id) {
  auto it = std::find_if(touches.begin(), touches.end(), [id](const engine::Touch& t) { return t.fingerId == id; });
  return it == touches.end() ? nullptr : &*it;
}

}  // namespace

void InputBridge::setSizes(engine::Vec2 windowSize, engine::Vec2 drawableSize) {
  window_ = windowSize;
  drawable_ = drawableSize;
}

// With an 800x450 window on 1600x900 pixels, (100, 50) becomes (200, 900 - 100 = 800). A zero
// window size falls back to a scale of 1 instead of dividing by zero.
engine::Vec2 InputBridge::fromWindow(float x, float y) const {
  const float sx = window_.x > 0.0f ? drawable_.x / window_.x : 1.0f;
  const float sy = window_.y > 0.0f ? drawable_.y / window_.y : 1.0f;
  return {x * sx, drawable_.y - y * sy};
}

// SDL gives finger positions as fractions of the window, so the drawable size alone is enough.
engine::Vec2 InputBridge::fromFinger(float x, float y) const {
  return {x * drawable_.x, drawable_.y - y * drawable_.y};
}

int InputBridge::fingerIdFor(SDL_FingerID id, const std::vector<engine::Touch>& touches) {
  for (const Finger& f : fingers_) {
    if (f.sdl == id) return f.id;
  }
  // The lowest number no finger holds, as phones number touches; a touch that has just ended
  // keeps its number until the game has seen it end.
  auto taken = [&](int n) {
    return std::any_of(fingers_.begin(), fingers_.end(), [n](const Finger& f) { return f.id == n; }) ||
           std::any_of(touches.begin(), touches.end(), [n](const engine::Touch& t) { return t.fingerId == n; });
  };
  // Gaps are filled first: with 0 and 2 taken, the new finger gets 1.
  int next = 0;
  while (taken(next)) ++next;
  fingers_.push_back({id, next});
  return next;
}

void InputBridge::startFrame(engine::Input& input) {
  if (endNextFrame_.empty()) return;
  std::vector<engine::Touch> touches = input.touches();
  for (int id : endNextFrame_) {
    if (engine::Touch* t = findTouch(touches, id)) t->phase = engine::TouchPhase::Ended;
  }
  endNextFrame_.clear();
  input.setTouches(std::move(touches));
}

InputBridge::Outcome InputBridge::handle(const SDL_Event& e, engine::Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return Outcome::Resized;
      // A press whose release the window will never see (another window took the pointer).
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input.pointerHeld() && !pointerFinger_) {
        // The event has no position, so the release happens where the pointer was last. A finger
        // acting as pointer is left alone, since it sends its own release.
        input.pointerUp(input.pointerPosition());
      }
      return Outcome::None;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        input.pointerMoveTo(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      }
      return Outcome::None;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return Outcome::None;
      const engine::Vec2 at = fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input.pointerDown(at);
      } else {
        input.pointerUp(at);
      }
      return Outcome::None;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return Outcome::None;
      // Positive: the wheel turned away from the player ("up"), whatever the desktop's setting.
      const float notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
      input.addScroll(notches);
      return Outcome::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const engine::Vec2 at = fromFinger(e.tfinger.x, e.tfinger.y);
      std::vector<engine::Touch> touches = input.touches();
      const int id = fingerIdFor(e.tfinger.fingerId, touches);
      engine::Touch* t = findTouch(touches, id);
      if (e.type == SDL_FINGERDOWN) {
        // A second press of a finger already listed restarts its touch rather than adding a
        // duplicate.
        if (!t) t = &touches.emplace_back();
        *t = {id, at, {}, engine::TouchPhase::Began};
        // When the pointer finger lifts, fingers already down do not take over; the next one to
        // press does.
        if (!pointerFinger_) {
          pointerFinger_ = e.tfinger.fingerId;
          input.pointerDown(at);
        }
      } else if (t) {
        // Added up, not replaced, so motions of 10 and 15 pixels handled in one frame give 25.
        t->deltaPosition = t->deltaPosition + (at - t->position);
        t->position = at;
        if (e.type == SDL_FINGERUP) {
          if (t->phase == engine::TouchPhase::Began) {
            // Setting Ended now would overwrite Began before the game has seen it, so startFrame()
            // does it next frame.
            endNextFrame_.push_back(id);
          } else {
            t->phase = engine::TouchPhase::Ended;
          }
        } else if (t->phase != engine::TouchPhase::Began) {
          t->phase = engine::TouchPhase::Moved;
        }
      }
      if (pointerFinger_ && *pointerFinger_ == e.tfinger.fingerId) {
        if (e.type == SDL_FINGERUP) {
          input.pointerUp(at);
          pointerFinger_.reset();
        } else if (e.type == SDL_FINGERMOTION) {
          input.pointerMoveTo(at);
        }
      }
      if (e.type == SDL_FINGERUP) {
        // SDL's id is forgotten at once, but the touch number stays taken while the ended touch is
        // in the input's list.
        std::erase_if(fingers_, [&](const Finger& f) { return f.sdl == e.tfinger.fingerId; });
      }
      input.setTouches(std::move(touches));
      return Outcome::None;
    }
    default:
      return Outcome::None;
  }
}

}  // namespace app
