/*
 * Works out where sprites and touch areas lie in the world, converts points between screen,
 * viewport and world, and orders things by depth. Screen and world conversions both pass through
 * the viewport, so the camera's scale enters only in the viewport-world pair. A touch runs the
 * chain backwards: touchAreaAt takes the main camera, turns the screen point into a world point
 * and tests it against touchBounds.
 */
#include "engine/world2d/WorldGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

// A screen or camera of zero size yields 0 here instead of an infinity or NaN that would spread
// through the conversions.
float safeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Rect centredOn(Vec2 centre, Vec2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }

Vec2 screenOf(const Camera& camera) { return camera.world().input().screenSize(); }

// Half the visible width and height in world units.
Vec2 halfExtent(const Camera& camera) {
  return {camera.orthographicSize * cameraAspect(camera), camera.orthographicSize};
}

}  // namespace

Rect spriteBounds(const SpriteRenderer& sprite) {
  const GameObject& o = sprite.gameObject();
  const auto known = [](Vec2 v) { return v.x > 0.0f && v.y > 0.0f; };
  // A size counts only when both sides are positive, so a drawSize of 230 x 0 is passed over for
  // pixelSize.
  const Vec2 pixels = known(sprite.drawSize)    ? sprite.drawSize
                      : known(sprite.pixelSize) ? sprite.pixelSize
                                                : Vec2{kPixelsPerUnit, kPixelsPerUnit};
  const Vec3 scale = o.lossyScale();
  const Vec3 p = o.position();
  return centredOn({p.x, p.y},
                   {pixels.x / kPixelsPerUnit * std::abs(scale.x), pixels.y / kPixelsPerUnit * std::abs(scale.y)});
}

Rect touchBounds(const TouchArea& area) {
  const GameObject& o = area.gameObject();
  const Vec3 scale = o.lossyScale();
  // The offset is in the object's own units, so a mirrored object mirrors it too.
  const Vec2 shift{area.offset.x * scale.x, area.offset.y * scale.y};
  Rect r;
  // One non-zero side is enough to select the area's own size; 1 x 0 gives a flat rectangle, which
  // touchAreaAt skips, and not the sprite's bounds.
  if (area.size.x != 0.0f || area.size.y != 0.0f) {
    const Vec3 p = o.position();
    r = centredOn({p.x, p.y}, {area.size.x * std::abs(scale.x), area.size.y * std::abs(scale.y)});
  } else if (const auto* sprite = o.getComponent<SpriteRenderer>()) {
    r = spriteBounds(*sprite);
  } else {
    // Returns before the offset is applied, so the result stays an all-zero rectangle.
    return {};
  }
  r.x += shift.x;
  r.y += shift.y;
  return r;
}

Camera* mainCamera(const World& world) {
  std::vector<Camera*> cameras;
  world.findComponents(cameras);
  for (Camera* c : cameras) {
    if (c->gameObject().tag() == "MainCamera") return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

float cameraAspect(const Camera& camera) {
  const Vec2 screen = screenOf(camera);
  return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

Vec3 screenToViewport(const Camera& camera, Vec3 screenPoint) {
  const Vec2 screen = screenOf(camera);
  return {safeDiv(screenPoint.x, screen.x), safeDiv(screenPoint.y, screen.y), screenPoint.z};
}

Vec3 viewportToScreen(const Camera& camera, Vec3 viewportPoint) {
  const Vec2 screen = screenOf(camera);
  return {viewportPoint.x * screen.x, viewportPoint.y * screen.y, viewportPoint.z};
}

Vec3 viewportToWorld(const Camera& camera, Vec3 viewportPoint) {
  const Vec3 eye = camera.gameObject().position();
  const Vec2 half = halfExtent(camera);
  // Stretches 0..1 to -1..1 around the camera. With size 5 on a 1280 x 720 screen half the width
  // is 8.89, so viewport x 0.6125 lies 0.225 * 8.89 = 2 units right of the camera.
  return {eye.x + (viewportPoint.x * 2.0f - 1.0f) * half.x, eye.y + (viewportPoint.y * 2.0f - 1.0f) * half.y,
          eye.z + viewportPoint.z};
}

Vec3 worldToViewport(const Camera& camera, Vec3 worldPoint) {
  const Vec3 eye = camera.gameObject().position();
  const Vec2 half = halfExtent(camera);
  return {(safeDiv(worldPoint.x - eye.x, half.x) + 1.0f) / 2.0f, (safeDiv(worldPoint.y - eye.y, half.y) + 1.0f) / 2.0f,
          worldPoint.z - eye.z};
}

Vec3 screenToWorld(const Camera& camera, Vec3 screenPoint) {
  return viewportToWorld(camera, screenToViewport(camera, screenPoint));
}

Vec3 worldToScreen(const Camera& camera, Vec3 worldPoint) {
  return viewportToScreen(camera, worldToViewport(camera, worldPoint));
}

void spritesInDrawOrder(const World& world, std::vector<DepthSortedSprite>& out) {
  std::vector<SpriteRenderer*> found;
  world.findComponents(found);
  out.clear();
  out.reserve(found.size());
  for (SpriteRenderer* s : found) out.push_back({s, s->gameObject().position().z});
  // Stable, so that of two at one depth the later in the hierarchy is drawn later, on top.
  std::stable_sort(out.begin(), out.end(),
                   [](const DepthSortedSprite& a, const DepthSortedSprite& b) { return a.z > b.z; });
}

TouchArea* touchAreaAt(const World& world, Vec2 screenPoint) {
  const Camera* camera = mainCamera(world);
  if (!camera) return nullptr;
  // Depth 0 will do: the view is orthographic, so x and y are the same at every depth, and only
  // they are tested below.
  const Vec3 at = screenToWorld(*camera, {screenPoint.x, screenPoint.y, 0.0f});
  std::vector<TouchArea*> areas;
  world.findComponents(areas);
  TouchArea* front = nullptr;
  float frontZ = 0.0f;
  for (TouchArea* area : areas) {
    if (!area->enabled) continue;
    const Rect r = touchBounds(*area);
    if (r.width <= 0.0f || r.height <= 0.0f || !r.contains({at.x, at.y})) continue;
    const float z = area->gameObject().position().z;
    // With <=, a later area at equal depth replaces the earlier one, matching the stable sort in
    // spritesInDrawOrder; a plain < would pick the one painted underneath.
    if (!front || z <= frontZ) {
      front = area;
      frontZ = z;
    }
  }
  return front;
}

}  // namespace engine
