#pragma once

// Components of objects in the world (not the UI): sprites, touch areas, the camera and the
// animator. Their geometry lives in WorldGeometry.h.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100.0f;

// A picture in the world. Its bounds come from the image's pixel size at 100 pixels per world
// unit, centred on the object and following its scale.
class SpriteRenderer : public Component {
 public:
  std::string sprite;
  Color color;
  bool flipX = false;
  // Pixel size of the sprite's image; filled from the resources when the sprite is set by a
  // scene or by SpriteSizes (0 means not known yet: treated as 100 x 100).
  Vec2 pixelSize;
  // The size it is drawn at, in pixels at 100 a unit, when not its image's own: a frame stretched
  // around whatever it outlines. Zero: the image's size.
  Vec2 drawSize;
};

// Makes an object touchable in the world: its behaviours get onPointerDown, onPointerDrag every
// frame while held, and onPointerUp. The area is `size` in world units around the object (scaled
// with it), or the sprite's bounds when size is zero.
// A switched-off area lets touches through to whatever lies behind it, as if it were not there.
class TouchArea : public Component {
 public:
  Vec2 size;
  Vec2 offset;
  bool enabled = true;
};

// An orthographic camera looking along +z. `orthographicSize` is half the visible height in
// world units; the width follows the screen's aspect.
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color background{0.96f, 0.92f, 0.86f, 1.0f};
};

// Plays one clip on its object; restarts from the beginning every time the object is shown.
// Integer parameters steer which state the clip shows (a curtain, a cat's pose).
class Animator : public Component {
 public:
  bool enabled = true;
  std::string clip;
  float clipLength = 0.0f;
  bool loop = false;

  void setInteger(const std::string& name, int value) { parameters_[name] = value; }
  int getInteger(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
  }
  const std::map<std::string, int>& parameters() const { return parameters_; }

  // Game time at which the clip last started from its beginning.
  double startedAt() const { return startedAt_; }
  std::uint64_t restarts() const { return restarts_; }

 protected:
  void onHierarchyActivated() override;

 private:
  std::map<std::string, int> parameters_;
  double startedAt_ = 0.0;
  std::uint64_t restarts_ = 0;
};

// Steps its object's sprite through a row of pictures, one every `frameSeconds` of game time: a
// cat that breathes, blinks or swings. It starts again from the first picture every time its
// object is shown; without `loop` it stays on the last one.
class SpriteFrames : public Component {
 public:
  std::vector<std::string> frames;
  float frameSeconds = 0.25f;
  bool loop = true;

  // Which picture shows at game time `now`; 0 for an empty row or a time before the start.
  std::size_t frameAt(double now) const;
  double startedAt() const { return startedAt_; }

 protected:
  void onHierarchyActivated() override;

 private:
  double startedAt_ = 0.0;
};

}  // namespace engine
