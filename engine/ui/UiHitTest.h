#pragma once

// Which UI element a screen point lands on. Canvases stack by sorting order (higher on top, the
// later in the hierarchy when level); inside a canvas, children lie over their parent and later
// siblings over earlier ones. Only shown images and labels that take touches count, and a scroll
// view's rows count only inside its viewport, so a row scrolled out of sight takes no tap.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// The topmost touch-taking element under a screen point, in the world's current screen size;
// nullptr when the point is over no UI.
GameObject* uiElementAt(const World& world, Vec2 screenPoint);
// The same within `reach` instead of the screen: a layout check asks what would lie at the
// centre of a button pushed past the screen's edge, as if the screen were bigger.
GameObject* uiElementAt(const World& world, Vec2 screenPoint, const Rect& reach);

// Whether the pointer is over a UI element now: the game keeps world input away from open panels
// with it.
bool pointerOverUi(const World& world);

}  // namespace engine
