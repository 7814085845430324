/*
 * Each frame turns drag, two-finger or wheel input into a new camera position or orthographic
 * size. The update stops early while UITouch::boolUIOn is set, so even the size limits are not
 * applied then. A phone gets either a drag or a pinch in a frame, a computer a drag and then the
 * wheel. Drag and Pinch share startPos, the point from which the next drag step is measured.
 */
#include "Scripts/Global/Presentation/CameraZoomInOut.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Global/Frame/UITouch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace {

// How much the size changes per pixel the fingers come closer.
constexpr float kPinchPerPixel = 0.01f;

float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void CameraZoomInOut::update() {
  if (UITouch::boolUIOn) return;
  const engine::Input& in = world().input();
  if (in.mobile()) {
    if (in.touchCount() == 1) {
      Drag();
    } else if (in.touchCount() >= 2) {
      Pinch();
    }
    return;
  }
  Drag();
  Wheel();
}

bool CameraZoomInOut::outside() const {
  const engine::Vec3 at = gameObject().position();
  return at.x > xMax || at.x < xMin || at.y > yMax || at.y < yMin;
}

engine::Vec3 CameraZoomInOut::Inside(engine::Vec3 at) const {
  // std::clamp is undefined when its upper bound lies below its lower one, so the bound is raised
  // first: with xMin 2 and xMax 1, x becomes 2.
  return {std::clamp(at.x, xMin, std::max(xMin, xMax)), std::clamp(at.y, yMin, std::max(yMin, yMax)), at.z};
}

void CameraZoomInOut::Drag() {
  const engine::Input& in = world().input();
  if (in.pointerPressedThisFrame()) {
    hold = true;
    startPos = in.pointerPosition();
  }
  // Tested before the move, so pointer travel that arrives in the release frame is not applied.
  if (in.pointerReleasedThisFrame()) hold = false;
  if (!hold) return;
  curPos = in.pointerPosition();
  // The factor is 1 at size 5 and 0.5 at size 2.5, so with vscale 0.01 a 100-pixel drag moves the
  // view 1 unit or 0.5.
  const float perPixel = Size() / 5.0f;
  const engine::Vec3 before = gameObject().position();
  gameObject().setPosition({before.x + vscale.x * perPixel * (startPos.x - curPos.x),
                            before.y + vscale.y * perPixel * (startPos.y - curPos.y), before.z});
  if (outside()) gameObject().setPosition(before);
  // Advances after a refused move too; otherwise refused travel would pile up and be applied at
  // once later.
  startPos = curPos;
}

void CameraZoomInOut::Pinch() {
  const engine::Input& in = world().input();
  const engine::Touch& t0 = in.touch(0);
  const engine::Touch& t1 = in.touch(1);
  // The earlier distance is rebuilt from the touch deltas, so no pinch state is kept between
  // frames. From 200 to 180 pixels at size 3 gives 3 + 20 * 0.01 = 3.2.
  const float before = distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
  const float now = distance(t0.position, t1.position);
  SetSize(std::clamp(Size() + (before - now) * kPinchPerPixel, zoomMinSize, zoomMaxSize));
  // The finger that stays after a pinch drags on from where it is: a drag held from before the
  // second finger landed would otherwise leap the view by the whole way the pinch carried it.
  startPos = in.pointerPosition();
}

void CameraZoomInOut::Wheel() {
  const float wheel = world().input().scrollDelta();
  // The defaults give 10 * 0.7 = 7 units a second. Only the sign of the wheel counts, not how far
  // it turned.
  const float step = zoomChange * static_cast<float>(world().deltaTime()) * smoothChange;
  float size = Size();
  if (wheel > 0.0f) size -= step;
  if (wheel < 0.0f) size += step;
  SetSize(std::clamp(size, zoomMinSize, zoomMaxSize));
}

float CameraZoomInOut::Size() const { return cam ? cam->orthographicSize : 5.0f; }

void CameraZoomInOut::SetSize(float size) {
  if (cam) cam->orthographicSize = size;
}

ENGINE_CLASS(CameraZoomInOut) {
  c.field("cam", &CameraZoomInOut::cam);
  c.field("zoomMinSize", &CameraZoomInOut::zoomMinSize);
  c.field("zoomMaxSize", &CameraZoomInOut::zoomMaxSize);
  c.field("xMin", &CameraZoomInOut::xMin);
  c.field("xMax", &CameraZoomInOut::xMax);
  c.field("yMin", &CameraZoomInOut::yMin);
  c.field("yMax", &CameraZoomInOut::yMax);
  c.field("zoomChange", &CameraZoomInOut::zoomChange);
  c.field("smoothChange", &CameraZoomInOut::smoothChange);
}
