#pragma once

// A sprite's bounds follow its image's pixel size, so whoever changes the picture (a crop that
// grows, a cat that changes pose) also fetches the new image's size.

#include <string>

#include "engine/world2d/WorldComponents.h"

namespace engine {

class Resources;

// Reads the pixel size of the sprite's current image.
void loadSpriteSize(SpriteRenderer& sprite, Resources& resources);

// Shows another image; its size comes from the world's resources (unknown without them).
void setSprite(SpriteRenderer& sprite, std::string path);

}  // namespace engine
