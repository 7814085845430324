#pragma once

// Paints a stand-in picture's shape from its manifest style: the soft shadow, the rounded body
// with its border, pattern and shine, smoothed at every edge. The emoji or text on top needs the
// fonts and is added by the window (ArtTextures.h).

#include "apps/window/Pixels.h"
#include "engine/services/ArtManifest.h"

namespace app {

// The shape at exactly `width` x `height` pixels (at least 1 x 1).
Pixmap paintArtShape(const engine::ArtStyle& style, int width, int height);

// Where the emoji or glyph goes: the body's box, above its shadow.
engine::Rect artBodyBox(const engine::ArtStyle& style, int width, int height);

}  // namespace app
