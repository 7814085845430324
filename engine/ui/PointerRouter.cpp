#include "engine/ui/PointerRouter.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/ButtonEvents.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiLayout.h"
#include "engine/world2d/WorldGeometry.h"

namespace engine {
namespace {

// Calls one pointer callback on every behaviour of a touched object. The list is taken first: a
// callback may add behaviours, hide the object or destroy it.
void tell(GameObject& object, void (Behaviour::*callback)()) {
  std::vector<Ref<Behaviour>> targets;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    if (auto* b = dynamic_cast<Behaviour*>(&object.component(i)); b && b->isActiveAndEnabled()) targets.emplace_back(b);
  }
  for (const Ref<Behaviour>& target : targets) {
    if (Behaviour* b = target.get(); b && b->isActiveAndEnabled()) (b->*callback)();
  }
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The allowed move of one axis of content over its viewport: never so far that the viewport
// shows past the content's edge.
float clampAxis(float delta, float contentLow, float contentSize, float viewLow, float viewSize) {
  if (contentSize <= viewSize) return 0.0f;
  const float lowest = (viewLow + viewSize) - (contentLow + contentSize);
  const float highest = viewLow - contentLow;
  return std::fmin(std::fmax(delta, lowest), highest);
}

}  // namespace

void scrollBy(ScrollView& scroll, Vec2 screenDelta, Vec2 screenSize) {
  GameObject* content = scroll.content.get();
  if (!content || !content->rect() || !content->parent()) return;
  const GameObject& viewportObject = scroll.viewport ? *scroll.viewport : scroll.gameObject();
  const Rect c = screenRect(*content, screenSize);
  const Rect v = screenRect(viewportObject, screenSize);
  const Vec2 move{scroll.horizontal ? clampAxis(screenDelta.x, c.x, c.width, v.x, v.width) : 0.0f,
                  scroll.vertical ? clampAxis(screenDelta.y, c.y, c.height, v.y, v.height) : 0.0f};
  // The anchored position is in the parent's units, which the parent's placement turns into pixels.
  const Vec2 pixelsPerUnit = placement(*content->parent(), screenSize).scale;
  if (pixelsPerUnit.x == 0.0f || pixelsPerUnit.y == 0.0f) return;
  content->rect()->anchoredPosition =
      content->rect()->anchoredPosition + Vec2{move.x / pixelsPerUnit.x, move.y / pixelsPerUnit.y};
}

void UiPointerRouter::route(World& world) {
  const Input& in = world.input();
  const Vec2 at = in.pointerPosition();
  if (in.scrollDelta() != 0.0f) scrollWheel(world, at, in.scrollDelta());
  const bool down = in.pointerPressedThisFrame();
  const bool up = in.pointerReleasedThisFrame();
  if (down && up) {
    // Both within one frame: a quick tap if the pointer is up now, else a release and a new press.
    if (in.pointerHeld()) {
      release(world, at);
      press(world, at);
    } else {
      press(world, at);
      release(world, at);
    }
  } else if (down) {
    press(world, at);
  } else if (up) {
    release(world, at);
  } else if (in.pointerHeld()) {
    hold(world, at);
  }
}

void UiPointerRouter::reset() {
  pressedButton_.reset();
  pressedScroll_.reset();
  heldArea_.reset();
  dragging_ = false;
}

void UiPointerRouter::press(World& world, Vec2 at) {
  // A press whose release never came (the window lost the pointer) ends before the next begins.
  if (pressedButton_ || pressedScroll_ || heldArea_) release(world, at);
  pressedAt_ = at;
  dragLast_ = at;
  dragging_ = false;
  if (GameObject* hit = uiElementAt(world, at)) {
    pressedScroll_ = hit->getComponentInParent<ScrollView>();
    Button* button = hit->getComponentInParent<Button>();
    if (button && button->interactable) {
      pressedButton_ = button;
      runActions(button->onPress);
    }
    return;
  }
  if (TouchArea* area = touchAreaAt(world, at)) {
    heldArea_ = &area->gameObject();
    tell(area->gameObject(), &Behaviour::onPointerDown);
  }
}

void UiPointerRouter::hold(World& world, Vec2 at) {
  if (GameObject* area = heldArea_.get()) tell(*area, &Behaviour::onPointerDrag);
  followDrag(world, at);
}

void UiPointerRouter::followDrag(World& world, Vec2 at) {
  ScrollView* scroll = pressedScroll_.get();
  if (!scroll || !scroll->gameObject().activeInHierarchy()) return;
  if (!dragging_ && distance(at, pressedAt_) > kDragThreshold) dragging_ = true;
  if (!dragging_) return;
  scrollBy(*scroll, at - dragLast_, world.input().screenSize());
  dragLast_ = at;
}

void UiPointerRouter::release(World& world, Vec2 at) {
  // The last stretch of a drag counts too: a flick released within one frame is still no tap.
  followDrag(world, at);
  const Ref<Button> button = std::exchange(pressedButton_, {});
  const Ref<GameObject> area = std::exchange(heldArea_, {});
  const bool dragged = dragging_;
  reset();

  if (button && button->interactable) {
    runActions(button->onRelease);
    if (!dragged && button && button->interactable && button->gameObject().activeInHierarchy()) {
      GameObject* hit = uiElementAt(world, at);
      if (hit && hit->getComponentInParent<Button>() == button.get()) runClick(*button);
    }
  }
  if (area) tell(*area, &Behaviour::onPointerUp);
}

void UiPointerRouter::scrollWheel(World& world, Vec2 at, float notches) {
  GameObject* hit = uiElementAt(world, at);
  ScrollView* scroll = hit ? hit->getComponentInParent<ScrollView>() : nullptr;
  if (!scroll) return;
  const Vec2 screen = world.input().screenSize();
  const float pixels = notches * scroll->wheelStep * std::abs(placement(scroll->gameObject(), screen).scale.y);
  // Turning the wheel up brings the top of a list into view, i.e. moves its content down; a
  // list that only scrolls sideways moves towards its start.
  const Vec2 delta = scroll->vertical ? Vec2{0.0f, -pixels} : Vec2{pixels, 0.0f};
  scrollBy(*scroll, delta, screen);
}

}  // namespace engine
