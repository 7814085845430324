#include "Scripts/Global/Presentation/CameraMove.h"

#include <algorithm>

#include "Scripts/Global/Frame/UITouch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {

// Pointer axes count a finger's pixels as they count a mouse's, and a finger travels much
// further than a mouse for the same look around: the pan is slower on a phone.
constexpr float kTouchSpeed = 7.0f;
constexpr float kDesktopSpeed = 40.0f;

}  // namespace

void CameraMove::awake() {
  const engine::Vec2 screen = world().input().screenSize();
  const bool narrow = screen.y > 0.0f && screen.x / screen.y < 1.5f;
  xMax = narrow ? 5.0f : 2.1f;
  xMin = -xMax;
  yMin = 0.0f;
  yMax = 0.0f;
}

void CameraMove::update() {
  if (UITouch::boolUIOn) return;
  const engine::Input& in = world().input();
  if (in.mobile()) {
    moveSpeed = kTouchSpeed;
    if (in.touchCount() == 1) Pan();
    return;
  }
  moveSpeed = kDesktopSpeed;
  Pan();
}

void CameraMove::Pan() {
  const engine::Input& in = world().input();
  if (in.pointerHeld()) {
    const float dt = static_cast<float>(world().deltaTime());
    const engine::Vec3 at = gameObject().position();
    gameObject().setPosition({std::clamp(at.x - in.axis("Mouse X") * moveSpeed * dt, xMin, xMax),
                              std::clamp(at.y - in.axis("Mouse Y") * moveSpeed * dt, yMin, yMax), at.z});
  }
  if (in.pointerReleasedThisFrame()) startSequence(Delay());
}

engine::Sequence CameraMove::Delay() {
  UITouch::boolUIOn = true;
  co_await engine::seconds(delayTime);
  UITouch::boolUIOn = false;
}

ENGINE_CLASS(CameraMove) {}
