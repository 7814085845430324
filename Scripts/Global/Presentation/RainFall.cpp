#include "Scripts/Global/Presentation/RainFall.h"

#include <cmath>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/world2d/WorldGeometry.h"

namespace {

float fraction(float v) { return v - std::floor(v); }

// Steps that never line up with each other, so drop after drop lands in a new column and row.
constexpr float kAcross = 0.6180340f;
constexpr float kDown = 0.7548777f;

// The part of the world the player sees; a scene without a camera shows the standard view
// around the rain's own object.
engine::Rect visibleArea(const engine::World& world, const engine::GameObject& rain) {
  float halfHeight = 3.6f;
  float aspect = 16.0f / 9.0f;
  engine::Vec3 centre = rain.position();
  if (const engine::Camera* camera = engine::mainCamera(world)) {
    halfHeight = camera->orthographicSize;
    aspect = engine::cameraAspect(*camera);
    centre = camera->gameObject().position();
  }
  const float halfWidth = halfHeight * aspect;
  return {centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

}  // namespace

void RainFall::onEnable() {
  places_.clear();
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const float n = static_cast<float>(i);
    places_.push_back({fraction(0.5f + n * kAcross), fraction(0.25f + n * kDown)});
  }
  Place();
}

void RainFall::update() {
  const float dt = world().deltaTime();
  for (std::size_t i = 0; i < places_.size(); ++i) {
    // From 80% to 120% of the speed: the near drops outrun the far ones.
    const float speed = fallSpeed * (0.8f + 0.4f * fraction(static_cast<float>(i) * kDown));
    engine::Vec2& at = places_[i];
    at.y -= speed * dt;
    if (at.y < 0.0f) {
      at.y += 1.0f;
      at.x = fraction(at.x + kAcross);
    }
  }
  Place();
}

void RainFall::Place() {
  const engine::Rect view = visibleArea(world(), gameObject());
  for (std::size_t i = 0; i < drops.size() && i < places_.size(); ++i) {
    engine::GameObject* drop = drops[i].get();
    if (!drop) continue;
    const engine::Vec3 now = drop->position();
    drop->setPosition({view.x + places_[i].x * view.width, view.y + places_[i].y * view.height, now.z});
  }
}

ENGINE_CLASS(RainFall) {
  c.field("drops", &RainFall::drops);
  c.field("fallSpeed", &RainFall::fallSpeed);
}
