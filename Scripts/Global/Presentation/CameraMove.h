#pragma once

// A plain side-to-side pan for a place whose picture is wider than the screen: the camera
// follows the pointer's movement within limits fixed when the place opens (a squarer screen
// shows less of the picture, so it may pan further). Letting go of a pan holds the input gate
// for a moment, so the lifted finger does not land on the place's objects as a tap. Nothing
// moves while a window is open.

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class CameraMove : public engine::Behaviour {
 public:
  float xMin = 0.0f;
  float xMax = 0.0f;
  float yMin = 0.0f;
  float yMax = 0.0f;
  float moveSpeed = 40.0f;
  float delayTime = 0.1f;

  void awake() override;
  void update() override;

 private:
  void Pan();
  engine::Sequence Delay();
};
