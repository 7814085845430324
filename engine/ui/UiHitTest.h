#pragma once

// Which UI element a screen point lands on. Canvases stack by sorting order (higher on top, the
// later in the hierarchy when level); inside a canvas, children lie over their parent and later
// siblings over earlier ones. Only shown images and labels that take touches count, and a scroll
// view's rows count only inside its viewport, so a row scrolled out of sight takes no tap.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"

namespace engine {

class World;

// The layers UI draws in, bottom first: root canvases and the nested canvases that override
// their sorting, stably sorted by sorting order (the later in the hierarchy on top when level).
std::vector<const Canvas*> uiLayers(const World& world);
// Whether an object is a layer of its own, drawn and probed apart from the canvas it sits in.
bool startsOwnLayer(const GameObject& object);
// Where a layer's root lies: the screen for a root canvas, its place in its parent for a nested one.
UiPlacement layerPlacement(const Canvas& layer, Vec2 screenSize);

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
