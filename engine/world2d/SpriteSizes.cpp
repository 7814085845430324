/*
 * Keeps a sprite's pixelSize in step with its picture, so that bounds computed from it fit what is
 * shown.
 */
#include "engine/world2d/SpriteSizes.h"

#include "engine/core/World.h"
#include "engine/services/Resources.h"
#include "engine/services/Services.h"

namespace engine {

void loadSpriteSize(SpriteRenderer& sprite, Resources& resources) {
  if (sprite.sprite.empty()) {
    sprite.pixelSize = {};
    return;
  }
  const ImageInfo info = resources.image(sprite.sprite);
  sprite.pixelSize = {static_cast<float>(info.width), static_cast<float>(info.height)};
}

void setSprite(SpriteRenderer& sprite, std::string path) {
  sprite.sprite = std::move(path);
  if (Resources* resources = services().resources) {
    loadSpriteSize(sprite, *resources);
  } else {
    // Drops the previous picture's size; spriteBounds then falls back to 100 x 100 pixels.
    sprite.pixelSize = {};
  }
}

}  // namespace engine
