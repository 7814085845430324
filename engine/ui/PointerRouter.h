#pragma once

// Turns the pointer into UI taps and world touches, once a frame before the frame updates.
//
// A press goes to the topmost UI element under the pointer (UiHitTest.h), and from there to its
// nearest button: an interactable one runs its press actions at once, its release actions when
// the pointer comes up, and its click actions when it comes up over the same button. A button
// that is not interactable ignores the tap but still keeps it from what lies beneath.
//
// A press on a scroll view (or on anything inside it) that travels more than a few pixels becomes
// a drag: the content follows the pointer and the pending click is dropped, so flicking a list
// never buys the row under the finger. The wheel scrolls the scroll view under the pointer.
//
// Only a press that meets no UI reaches the world: the front-most touch area under it
// (WorldGeometry.h) gets onPointerDown on all its object's behaviours, onPointerDrag every
// following frame while the pointer is held, wherever it goes, and onPointerUp on release.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Widgets.h"

namespace engine {

class UiPointerRouter : public PointerRouter {
 public:
  // Screen pixels a press may travel on a scroll view and still count as a tap.
  static constexpr float kDragThreshold = 10.0f;

  void route(World& world) override;
  void reset() override;

 private:
  void press(World& world, Vec2 at);
  void hold(World& world, Vec2 at);
  void followDrag(World& world, Vec2 at);
  void release(World& world, Vec2 at);
  void scrollWheel(World& world, Vec2 at, float notches);

  Ref<Button> pressedButton_;
  Ref<ScrollView> pressedScroll_;
  Ref<GameObject> heldArea_;
  Vec2 pressedAt_;
  Vec2 dragLast_;
  bool dragging_ = false;
};

// Moves a scroll view's content by a distance in screen pixels along the axes it scrolls on,
// keeping the content over its whole viewport: content smaller than the viewport stays put.
void scrollBy(ScrollView& scroll, Vec2 screenDelta, Vec2 screenSize);

}  // namespace engine
