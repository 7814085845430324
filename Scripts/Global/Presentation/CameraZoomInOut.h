#pragma once

// The player looks around a place by dragging the world and zooms by pinching (a phone) or by
// the scroll wheel (a computer). Sits on the camera's own object and moves it; `cam` is the
// camera whose size the zoom changes. A drag never takes the view out of the rectangle: a move
// that would leave it is refused whole, so the view stops at its last place inside instead of
// sliding along the edge. Nothing moves while a window is open (the input gate), so a drag on a
// panel or on a piece of furniture never drags the room with it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world2d/WorldComponents.h"

class CameraZoomInOut : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;
  float zoomMinSize = 2.5f;
  float zoomMaxSize = 5.0f;
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
  // World units per screen pixel at size 5: the view follows the finger at any zoom.
  engine::Vec2 vscale{0.01f, 0.01f};
  engine::Vec2 startPos;
  engine::Vec2 curPos;
  bool hold = false;
  float zoomChange = 10.0f;
  float smoothChange = 0.7f;

  void update() override;

  // Whether the camera stands outside its rectangle, as the home scene may place it.
  bool outside() const;
  // `at` moved into the rectangle (its depth kept). The home puts the view here when it moves the
  // camera itself (to a cat, to a saved view): a view left outside could never be dragged again,
  // since every drag from there would be refused.
  engine::Vec3 Inside(engine::Vec3 at) const;

 private:
  void Drag();
  void Pinch();
  void Wheel();
  float Size() const;
  void SetSize(float size);
};
