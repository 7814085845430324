#pragma once

// The UI widgets a scene file places on objects. They are data the designer sets and the game
// changes; layout, hit testing and drawing read them (UiLayout.h, the pointer router, the
// window's renderer).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// The root of a group of UI drawn together. Canvases draw in sorting order (higher on top); a
// root canvas also scales its contents from the reference resolution to the screen.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  Vec2 referenceResolution{1280.0f, 720.0f};
  // 0 scales by width, 1 by height, values between blend the two (logarithmically).
  float matchWidthOrHeight = 0.0f;
  // Above 0: the match follows the screen the canvas is drawn on, by width on screens
  // narrower than this width-to-height ratio and by height on the rest, so a window resized
  // or a phone turned after the scene opened still keeps every corner button on the screen.
  float heightMatchFromAspect = 0.0f;
  // A canvas inside another that draws (and takes taps) as a layer of its own at its own
  // sorting order, keeping the scale of the canvas it sits in: a popup kept with its manager
  // in one prefab can still open above a window of another canvas.
  bool overrideSorting = false;
};

// A picture: a sprite by resource path, tinted. Takes touches unless told otherwise, so a panel
// covers what lies under it.
class Image : public Component {
 public:
  std::string sprite;
  Color color;
  bool takesTouches = true;
};

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A label. The string may hold markup: <color=#RRGGBB> or #RRGGBBAA, <size=N>, <b>, line breaks.
class Text : public Component {
 public:
  std::string text;
  int fontSize = 28;
  Color color{0.2f, 0.2f, 0.2f, 1.0f};
  TextAlignment alignment = TextAlignment::MiddleCenter;
  float outlineWidth = 0.0f;
  Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  bool takesTouches = false;
  // A label whose words may run long (a Korean name, a long title) shrinks until it fits its
  // box, but never below minSize: past that it would be unreadable on a phone, and an overflow
  // is a layout fault the layout check reports.
  bool bestFit = false;
  int minSize = 14;
};

// One named action behind a button event: "Class.Handler", the behaviour it runs on (scripts
// tell rows apart by that behaviour's tag) and what it calls.
struct ButtonAction {
  std::string name;
  std::function<void()> call;
  Ref<Behaviour> target;
};

// A button: taps on its object (or its children) call its click actions, unless it is not
// interactable. Press and release fire separately from the click.
class Button : public Component {
 public:
  bool interactable = true;
  Ref<Image> image;
  std::vector<ButtonAction> onClick;
  std::vector<ButtonAction> onPress;
  std::vector<ButtonAction> onRelease;
};

// Lays out the children of its object one after another, as lists, bags and tab bars need:
// top to bottom, left to right, or in a grid of equal cells. Hidden children take no room, so a
// list closes up when a row is hidden. With fitContent the object grows to hold its children
// along its direction (a scroll view's content that must cover every row).
class LayoutGroup : public Component {
 public:
  enum class Direction { Vertical, Horizontal, Grid };
  Direction direction = Direction::Vertical;
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  // Grid cells per row; 0 fits as many as the width holds.
  int columns = 0;
  bool fitContent = false;
};

// A scrolling area: the player drags or wheels `content` inside `viewport`.
class ScrollView : public Component {
 public:
  Ref<GameObject> content;
  Ref<GameObject> viewport;
  bool horizontal = false;
  bool vertical = true;
  // Canvas units moved per wheel notch.
  float wheelStep = 60.0f;
};

}  // namespace engine
