/*
 * Turns anchors, layout groups and scales into pixel rectangles, computed from the hierarchy on
 * each call with nothing stored. placement climbs from an object to its root canvas, then applies
 * placeChild from the top down, since each child needs its parent's finished rectangle. Rectangles
 * stay in unscaled layout units all the way; only the origin and scale beside them carry the
 * mapping to pixels.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

float uiScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
  // A minimised window has no size; keeping scale 1 spares every caller a division by zero.
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  // Blending logarithms gives a weighted geometric mean. For 1024 x 768 against 1280 x 720 at
  // match 0.5, the ratios 0.8 and 1.0667 have logarithms of about -0.322 and 0.093; their
  // midpoint, -0.114, gives 0.924.
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

float canvasScaleFactor(const Canvas& canvas, Vec2 screenSize) {
  float match = canvas.matchWidthOrHeight;
  if (canvas.heightMatchFromAspect > 0.0f && screenSize.x > 0.0f && screenSize.y > 0.0f) {
    // An aspect equal to the threshold goes by height: 1440 x 960 with a threshold of 1.5 gets
    // match 1.
    match = screenSize.x / screenSize.y < canvas.heightMatchFromAspect ? 0.0f : 1.0f;
  }
  return uiScaleFactor(screenSize, canvas.referenceResolution, match);
}

const Canvas* rootCanvasOf(const GameObject& object) {
  const Canvas* outermost = nullptr;
  for (const GameObject* o = &object; o; o = o->parent()) {
    // No stop at the first canvas: each one further up replaces the last, which leaves the
    // outermost.
    if (const auto* c = o->getComponent<Canvas>()) outermost = c;
  }
  return outermost;
}

// In a 1280 x 720 parent, anchors from 0.25 to 0.75 span 640 x 360 from (320, 180). With pivot (0,
// 1), position (5, -5) and size (10, 10), the rectangle is 650 x 370, its pivot lies at (325,
// 535), and its corner at (325, 165).
Rect layoutRect(const RectTransform& rect, const Rect& parentRect) {
  const Vec2 anchorLow{parentRect.x + rect.anchorMin.x * parentRect.width,
                       parentRect.y + rect.anchorMin.y * parentRect.height};
  const Vec2 anchorHigh{parentRect.x + rect.anchorMax.x * parentRect.width,
                        parentRect.y + rect.anchorMax.y * parentRect.height};
  const float width = anchorHigh.x - anchorLow.x + rect.sizeDelta.x;
  const float height = anchorHigh.y - anchorLow.y + rect.sizeDelta.y;
  const float pivotX = anchorLow.x + (anchorHigh.x - anchorLow.x) * rect.pivot.x + rect.anchoredPosition.x;
  const float pivotY = anchorLow.y + (anchorHigh.y - anchorLow.y) * rect.pivot.y + rect.anchoredPosition.y;
  return {pivotX - rect.pivot.x * width, pivotY - rect.pivot.y * height, width, height};
}

Vec2 UiPlacement::toScreen(Vec2 unitPoint) const {
  return {origin.x + scale.x * unitPoint.x, origin.y + scale.y * unitPoint.y};
}

Rect UiPlacement::screenRect() const {
  const Vec2 a = toScreen({rect.x, rect.y});
  const Vec2 b = toScreen({rect.x + rect.width, rect.y + rect.height});
  // A negative scale swaps the corners, hence the minimum and the absolute differences.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

UiPlacement placeCanvas(const Canvas& canvas, Vec2 screenSize) {
  const float factor = canvasScaleFactor(canvas, screenSize);
  return {{0.0f, 0.0f, screenSize.x / factor, screenSize.y / factor}, {0.0f, 0.0f}, {factor, factor}};
}

namespace {

// Shared by contentExtent and groupSlot so that both count the same children. It asks activeSelf,
// so hiding an ancestor does not change a group's measurements.
bool laidOut(const GameObject& o) { return o.activeSelf() && !o.destroyed() && o.rect(); }

int gridColumns(const LayoutGroup& g, float width) {
  if (g.columns > 0) return g.columns;
  // n cells have only n - 1 gaps, so one spacing is added before dividing by cell plus gap. Width
  // 400, left padding 5, cell 120 and spacing 10 give 405 / 130, so 3 columns. The result is at
  // least 1, which the callers rely on when they divide by it.
  const float usable = width - g.paddingLeft - g.paddingRight + g.spacing.x;
  const float step = g.cellSize.x + g.spacing.x;
  return step > 0.0f ? std::max(1, static_cast<int>(std::floor(usable / step))) : 1;
}

// The size a group's children need along its direction, padding included.
float contentExtent(const LayoutGroup& g, const GameObject& o, float width) {
  int count = 0;
  float total = 0.0f;
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const GameObject& c = o.child(i);
    if (!laidOut(c)) continue;
    total += g.direction == LayoutGroup::Direction::Horizontal ? c.rect()->sizeDelta.x : c.rect()->sizeDelta.y;
    ++count;
  }
  if (g.direction == LayoutGroup::Direction::Grid) {
    // Rounds up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (count + gridColumns(g, width) - 1) / gridColumns(g, width);
    return g.paddingTop + g.paddingBottom + static_cast<float>(rows) * g.cellSize.y +
           static_cast<float>(std::max(0, rows - 1)) * g.spacing.y;
  }
  if (g.direction == LayoutGroup::Direction::Horizontal) {
    return g.paddingLeft + g.paddingRight + total + static_cast<float>(std::max(0, count - 1)) * g.spacing.x;
  }
  // With no children the gap count is held at 0, not -1, leaving just the padding.
  return g.paddingTop + g.paddingBottom + total + static_cast<float>(std::max(0, count - 1)) * g.spacing.y;
}

// Where a group puts its child: the child's own size (a grid's cell) at the next free place,
// counted from the group's top left.
Rect groupSlot(const LayoutGroup& g, const GameObject& group, const Rect& area, const GameObject& child) {
  float along = 0.0f;
  int index = 0;
  for (std::size_t i = 0; i < group.childCount(); ++i) {
    const GameObject& c = group.child(i);
    // The search ends before the laidOut check, so a hidden child still gets the place it would
    // take if shown.
    if (&c == &child) break;
    if (!laidOut(c)) continue;
    along += g.direction == LayoutGroup::Direction::Horizontal ? c.rect()->sizeDelta.x + g.spacing.x
                                                               : c.rect()->sizeDelta.y + g.spacing.y;
    ++index;
  }
  // y points up while groups fill downwards, so offsets are subtracted from the top edge, and the
  // child's height as well to reach its bottom. Under a top of 720 with padding 5, a 50-high row
  // after a 40-high one with spacing 10 lies at 720 - 5 - 50 - 50 = 615.
  const float top = area.y + area.height;
  const Vec2 own = child.rect()->sizeDelta;
  switch (g.direction) {
    case LayoutGroup::Direction::Vertical:
      return {area.x + g.paddingLeft, top - g.paddingTop - along - own.y, own.x, own.y};
    case LayoutGroup::Direction::Horizontal:
      return {area.x + g.paddingLeft + along, top - g.paddingTop - own.y, own.x, own.y};
    case LayoutGroup::Direction::Grid: {
      const int cols = gridColumns(g, area.width);
      // Grids go by index and ignore the running length: with 3 columns, index 3 is column 0 of
      // row 1.
      const float x = area.x + g.paddingLeft + static_cast<float>(index % cols) * (g.cellSize.x + g.spacing.x);
      const float y = top - g.paddingTop - static_cast<float>(index / cols) * (g.cellSize.y + g.spacing.y);
      return {x, y - g.cellSize.y, g.cellSize.x, g.cellSize.y};
    }
  }
  return area;
}

}  // namespace

UiPlacement placeChild(const UiPlacement& parent, const GameObject& child) {
  const RectTransform* rt = child.rect();
  // Without a rectangle the parent's placement passes through whole, and the child's own
  // localScale is not applied.
  if (!rt) return parent;
  const LayoutGroup* group = child.parent() ? child.parent()->getComponent<LayoutGroup>() : nullptr;
  // Only the direct parent's group counts. It overrides the child's anchors and anchored position,
  // but the child's pivot still matters below for fitting and scaling.
  Rect r = group ? groupSlot(*group, *child.parent(), parent.rect, child) : layoutRect(*rt, parent.rect);
  if (const auto* own = child.getComponent<LayoutGroup>(); own && own->fitContent) {
    // Grows from the pivot's side away, so content pinned at its top grows downwards.
    if (own->direction == LayoutGroup::Direction::Horizontal) {
      const float w = contentExtent(*own, child, r.width);
      r.x += rt->pivot.x * (r.width - w);
      r.width = w;
    } else {
      const float h = contentExtent(*own, child, r.width);
      // The pivot line stays put: a 100-high list at y 620 with pivot y 1 that needs 350 moves to
      // 620 - 250 = 370, and its top stays at 720.
      r.y += rt->pivot.y * (r.height - h);
      r.height = h;
    }
  }
  const Vec2 pivot{r.x + rt->pivot.x * r.width, r.y + rt->pivot.y * r.height};
  const Vec3 s = child.transform().localScale;
  // Scaling about the pivot keeps the pivot where the layout put it: unit point q of the child
  // lands where the parent would draw pivot + s * (q - pivot).
  UiPlacement placed;
  placed.rect = r;
  // With the pivot at 10 and scale 0.5, the offset is 5 parent units, and unit 10 still lands at 5
  // + 0.5 * 10 = 10.
  placed.origin = parent.toScreen({pivot.x * (1.0f - s.x), pivot.y * (1.0f - s.y)});
  placed.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  return placed;
}

UiPlacement placement(const GameObject& object, Vec2 screenSize) {
  std::vector<const GameObject*> chain;
  const Canvas* canvas = rootCanvasOf(object);
  for (const GameObject* o = &object; o; o = o->parent()) {
    // The canvas object stays out of the chain: placeCanvas gives its placement, so its own
    // rectangle and localScale have no effect.
    if (canvas && o == &canvas->gameObject()) break;
    chain.push_back(o);
  }
  UiPlacement at = canvas ? placeCanvas(*canvas, screenSize)
                          : UiPlacement{{0.0f, 0.0f, screenSize.x, screenSize.y}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  // The chain was filled from the object upwards, so it is read backwards to place parents first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) at = placeChild(at, **it);
  return at;
}

// Walks the whole chain for a single object; a pass over a tree does less work by carrying
// placeChild down, as the hit test does.
Rect screenRect(const GameObject& object, Vec2 screenSize) { return placement(object, screenSize).screenRect(); }

}  // namespace engine
