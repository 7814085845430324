#pragma once

// What the pointer and touches did this frame, filled by the front-end (window or driver) before
// each frame and read by the game and by the pointer router. Screen points are in pixels with
// the origin at the bottom left, y up.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Pointer (the mouse, or the first finger on a touch screen).
  Vec2 pointerPosition() const { return pointer_; }
  Vec2 pointerDelta() const { return pointerDelta_; }
  bool pointerHeld() const { return held_; }
  bool pointerPressedThisFrame() const { return pressed_; }
  bool pointerReleasedThisFrame() const { return released_; }
  // The movement axes a game reads as "Mouse X" / "Mouse Y": pointer movement this frame, in
  // pixels scaled by 0.1 as desktop mice report it.
  float axis(const char* name) const;
  float scrollDelta() const { return scroll_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_[static_cast<std::size_t>(i)]; }
  const std::vector<Touch>& touches() const { return touches_; }

  bool mobile() const { return mobile_; }
  void setMobile(bool mobile) { mobile_ = mobile; }

  // The drawable area in pixels: UI scaling, hit testing and the camera's aspect follow it. The
  // front-end sets it at start-up and whenever the window changes size.
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) { screenSize_ = size; }

  // Front-end side: call beginFrame once per frame, then report what happened since the last.
  void beginFrame();
  void pointerMoveTo(Vec2 position);
  void pointerDown(Vec2 position);
  void pointerUp(Vec2 position);
  void addScroll(float amount) { scroll_ += amount; }
  void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  // One finger at a time, for a front-end that knows each finger by number (the driver): a
  // finger put down, carried (its movement adds up within the frame) and lifted. A finger lifted
  // in the frame it went down still shows as begun, and ends the next frame.
  void touchDown(int fingerId, Vec2 position);
  void touchMoveTo(int fingerId, Vec2 position);
  void touchUp(int fingerId, Vec2 position);

 private:
  Vec2 pointer_;
  Vec2 pointerDelta_;
  bool held_ = false;
  bool pressed_ = false;
  bool released_ = false;
  float scroll_ = 0.0f;
  bool mobile_ = false;
  Vec2 screenSize_{1280.0f, 720.0f};
  std::vector<Touch> touches_;
  std::vector<int> endNextFrame_;

  Touch* findTouch(int fingerId);
};

}  // namespace engine
