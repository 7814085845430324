#pragma once

// Geometry of the world: where sprites and touch areas lie in world units, and the camera's
// conversions between screen pixels (origin bottom left, y up), the viewport (0..1 across the
// screen) and the world. The camera is orthographic and looks along +z; smaller z is in front.

#include <vector>

#include "engine/core/Math.h"
#include "engine/world2d/WorldComponents.h"

namespace engine {

class World;

// A sprite's rectangle in the world: its image at 100 pixels per unit, centred on its object and
// sized by the object's scale. A mirrored object (negative scale) has the same bounds.
Rect spriteBounds(const SpriteRenderer& sprite);

// Where a touch area takes the pointer: `size` around the object (or the bounds of the object's
// sprite when size is zero), moved by `offset`; both follow the object's scale. An area with
// neither a size nor a sprite is empty and never touched.
Rect touchBounds(const TouchArea& area);

// The camera the game's views are seen through: the first active camera tagged "MainCamera",
// else the first active camera; nullptr when there is none.
Camera* mainCamera(const World& world);

// The screen's width over its height, from the camera's world.
float cameraAspect(const Camera& camera);

// z on the way in is the distance in front of the camera; on the way out, the point's distance
// from the camera's z. A screen point therefore lands at z = camera z + its z.
Vec3 screenToWorld(const Camera& camera, Vec3 screenPoint);
Vec3 worldToScreen(const Camera& camera, Vec3 worldPoint);
Vec3 screenToViewport(const Camera& camera, Vec3 screenPoint);
Vec3 viewportToScreen(const Camera& camera, Vec3 viewportPoint);
Vec3 viewportToWorld(const Camera& camera, Vec3 viewportPoint);
Vec3 worldToViewport(const Camera& camera, Vec3 worldPoint);

// A shown sprite and the depth it is drawn at.
struct DepthSortedSprite {
  SpriteRenderer* sprite = nullptr;
  float z = 0.0f;
};

// The world's shown sprites in the order they are painted: the farthest (largest z) first, so
// that a smaller z covers a larger one; of two at one depth the later in the hierarchy is painted
// later, on top, as the touch test below picks it.
void spritesInDrawOrder(const World& world, std::vector<DepthSortedSprite>& out);

// The front-most touch area (smallest z; the later in the hierarchy when level) under a screen
// point, seen through the main camera; nullptr when none is there.
TouchArea* touchAreaAt(const World& world, Vec2 screenPoint);

}  // namespace engine
