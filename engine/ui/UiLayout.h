#pragma once

// Where UI elements lie on the screen. A root canvas covers the whole screen in canvas units
// (the screen's size divided by the canvas's scale factor); every element below it takes its
// rectangle from its parent's by anchors, pivot, anchored position and size, and its scale
// shrinks or grows it (and everything under it) around its pivot, as a popup that opens from
// nothing does. Screen points are pixels, origin at the bottom left, y up.
//
// An object under a canvas without a RectTransform fills its parent, so plain grouping objects
// leave the layout of their children alone. An element under no canvas at all lies on the
// screen at scale 1.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Widgets.h"

namespace engine {

// How many screen pixels one canvas unit spans: 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match),
// so that match 0 keeps the reference width across the screen, 1 the reference height, and
// values between blend the two.
float uiScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight);
// A canvas's factor on a screen: its match factor, or the one its aspect rule picks there.
float canvasScaleFactor(const Canvas& canvas, Vec2 screenSize);

// The outermost canvas above an object (itself included); nullptr when it is in no canvas. Its
// scale and sorting order count for everything inside it, nested canvases included.
const Canvas* rootCanvasOf(const GameObject& object);

// The anchoring rule: an element's rectangle in the units of its parent's rectangle. Anchors
// that meet give an element of exactly sizeDelta; anchors apart stretch it over their span,
// grown by sizeDelta. The anchored position places the pivot relative to the anchors' point
// under the pivot.
Rect layoutRect(const RectTransform& rect, const Rect& parentRect);

// An element's rectangle in its layout units, and how those units map to screen pixels
// (pixel = origin + scale * unit, per axis; a negative scale mirrors).
struct UiPlacement {
  Rect rect;
  Vec2 origin;
  Vec2 scale{1.0f, 1.0f};

  Vec2 toScreen(Vec2 unitPoint) const;
  // The rectangle in pixels, with a positive size even where a scale mirrors it.
  Rect screenRect() const;
};

// The placement of a root canvas: the whole screen.
UiPlacement placeCanvas(const Canvas& canvas, Vec2 screenSize);
// The placement of a child from its parent's.
UiPlacement placeChild(const UiPlacement& parent, const GameObject& child);
// The placement of any object, walking up to its root canvas.
UiPlacement placement(const GameObject& object, Vec2 screenSize);
Rect screenRect(const GameObject& object, Vec2 screenSize);

}  // namespace engine
