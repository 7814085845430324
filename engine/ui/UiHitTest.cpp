/*
 * Finds the element under a screen point by trying the layers from the top down and walking each
 * one in reverse drawing order, so the first hit is the answer. uiLayers gathers and sorts the
 * layers; within a layer the walk skips children for which startsOwnLayer holds, so collectLayers
 * and startsOwnLayer must agree on which nested canvases stand apart. Placements are worked out
 * afresh for each query and handed down from parent to child.
 */
#include "engine/ui/UiHitTest.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

bool takesTouches(const GameObject& o) {
  if (const auto* image = o.getComponent<Image>(); image && image->takesTouches) return true;
  if (const auto* text = o.getComponent<Text>(); text && text->takesTouches) return true;
  return false;
}

// Root canvases and the nested canvases with a sorting of their own, in hierarchy order.
void collectLayers(const GameObject& o, bool inCanvas, std::vector<const Canvas*>& out) {
  if (!o.activeInHierarchy()) return;
  if (const auto* canvas = o.getComponent<Canvas>(); canvas && (!inCanvas || canvas->overrideSorting)) {
    out.push_back(canvas);
  }
  // A canvas without overrideSorting adds no layer, yet still makes everything below it count as
  // nested.
  const bool below = inCanvas || o.getComponent<Canvas>() != nullptr;
  for (std::size_t i = 0; i < o.childCount(); ++i) collectLayers(o.child(i), below, out);
}

// The screen size drives the layout, while the reach is only the starting clip, so a wider reach
// moves no element.
class Probe {
 public:
  Probe(Vec2 point, Vec2 screenSize, const Rect& reach) : point_(point), screen_(screenSize), reach_(reach) {}

  GameObject* topmostIn(const Canvas& canvas) const {
    return visit(canvas.gameObject(), layerPlacement(canvas, screen_), reach_);
  }

 private:
  // Children first, last child first: the first element found under the point is the topmost.
  GameObject* visit(const GameObject& o, const UiPlacement& at, const Rect& clip) const {
    Rect childClip = clip;
    if (const auto* scroll = o.getComponent<ScrollView>()) {
      // With no viewport set, the scroll view's own rectangle clips its children.
      const GameObject* viewport = scroll->viewport ? scroll->viewport.get() : &o;
      childClip = intersect(clip, screenRect(*viewport, screen_));
    }
    for (std::size_t i = o.childCount(); i-- > 0;) {
      const GameObject& child = o.child(i);
      // A nested layer is probed at its own sorting order; entering it here would let it win at
      // its parent's.
      if (!child.activeInHierarchy() || startsOwnLayer(child)) continue;
      if (GameObject* hit = visit(child, placeChild(at, child), childClip)) return hit;
    }
    // Tested against the clip passed in, not childClip: a scroll view's viewport cuts its
    // children, not its own image.
    if (!takesTouches(o) || !clip.contains(point_)) return nullptr;
    const Rect r = at.screenRect();
    if (r.width <= 0.0f || r.height <= 0.0f || !r.contains(point_)) return nullptr;
    return const_cast<GameObject*>(&o);
  }

  Vec2 point_;
  Vec2 screen_;
  Rect reach_;
};

}  // namespace

std::vector<const Canvas*> uiLayers(const World& world) {
  std::vector<const Canvas*> layers;
  for (std::size_t i = 0; i < world.rootCount(); ++i) collectLayers(world.root(i), false, layers);
  // Layers ordered 0, 5, 0 in the hierarchy become first, third, second, and are probed from the
  // back.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return layers;
}

bool startsOwnLayer(const GameObject& object) {
  const auto* canvas = object.getComponent<Canvas>();
  // The search starts at the parent because the object's own canvas would always be found.
  return canvas && canvas->overrideSorting && object.parent() && rootCanvasOf(*object.parent());
}

UiPlacement layerPlacement(const Canvas& layer, Vec2 screenSize) {
  return startsOwnLayer(layer.gameObject()) ? placement(layer.gameObject(), screenSize)
                                            : placeCanvas(layer, screenSize);
}

GameObject* uiElementAt(const World& world, Vec2 screenPoint) {
  const Vec2 screen = world.input().screenSize();
  return uiElementAt(world, screenPoint, Rect{0.0f, 0.0f, screen.x, screen.y});
}

GameObject* uiElementAt(const World& world, Vec2 screenPoint, const Rect& reach) {
  // Highest sorting order first; among equals, the later canvas lies on top.
  const std::vector<const Canvas*> canvases = uiLayers(world);
  const Probe probe(screenPoint, world.input().screenSize(), reach);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    if (GameObject* hit = probe.topmostIn(**it)) return hit;
  }
  return nullptr;
}

bool pointerOverUi(const World& world) { return uiElementAt(world, world.input().pointerPosition()) != nullptr; }

}  // namespace engine
