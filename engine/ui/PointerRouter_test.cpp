// Where the player's taps go: which button hears a tap among stacked canvases, covering panels
// and locked buttons; what the tapped element is while a click runs; how a press on a world
// object is followed while held; and how lists scroll without buying the row under the finger.

#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/ui/UiHitTest.h"
#include "engine/world2d/WorldComponents.h"
#include "tests/support/CaseNames.h"

namespace engine {
namespace {

using testsupport::ByLabel;

using Lines = std::vector<std::string>;

// Pointer calls on a world object, written to the test's log.
class TouchLogger : public Behaviour {
 public:
  explicit TouchLogger(Lines& log) : log_(log) {}
  void onPointerDown() override { note("down"); }
  void onPointerDrag() override { note("drag"); }
  void onPointerUp() override { note("up"); }

 private:
  void note(const char* what) { log_.push_back(std::string(what) + " " + gameObject().name()); }
  Lines& log_;
};

class PointerRouterTest : public ::testing::Test {
 protected:
  PointerRouterTest() { world.setPointerRouter(&router); }

  GameObject& canvas(const char* name, int sortingOrder) {
    GameObject& o = world.createObject(name);
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
  }
  // An image at a rectangle of its parent, measured from the parent's bottom left corner.
  GameObject& panel(GameObject& parent, const char* name, Rect r, bool takesTouches = true) {
    GameObject& o = world.createObject(name, &parent);
    o.ensureRect() = {{0, 0}, {0, 0}, {0, 0}, {r.x, r.y}, {r.width, r.height}};
    o.addComponent<Image>().takesTouches = takesTouches;
    return o;
  }
  Button& button(GameObject& parent, const char* name, Rect r) {
    GameObject& o = panel(parent, name, r);
    Button& b = o.addComponent<Button>();
    const std::string n = name;
    b.onPress.push_back({"Test.Press", [this, n] { log.push_back("press " + n); }, {}});
    b.onRelease.push_back({"Test.Release", [this, n] { log.push_back("release " + n); }, {}});
    b.onClick.push_back({"Test.Click", [this, n] { log.push_back("click " + n); }, {}});
    return b;
  }

  void frameWith(void (Input::*event)(Vec2), Vec2 at) {
    world.input().beginFrame();
    (world.input().*event)(at);
    world.frame(kFrameAt60);
  }
  void press(Vec2 at) { frameWith(&Input::pointerDown, at); }
  void moveTo(Vec2 at) { frameWith(&Input::pointerMoveTo, at); }
  void release(Vec2 at) { frameWith(&Input::pointerUp, at); }
  void tap(Vec2 at) {
    press(at);
    release(at);
  }
  void wheel(float notches, Vec2 at) {
    world.input().beginFrame();
    world.input().pointerMoveTo(at);
    world.input().addScroll(notches);
    world.frame(kFrameAt60);
  }
  Lines take() { return std::exchange(log, {}); }

  World world;
  UiPointerRouter router;
  Lines log;
};

// At 1280 x 720 one canvas unit is one pixel. The camera (size 5) shows 72 pixels per world unit
// around the screen's centre (640, 360).
//
//   Popup canvas (order 5, first in the hierarchy): button Ok.
//   Hud canvas (order 0): Blocker over Ok; Shop with an icon; Covered, half under Sheet and with
//   a touch-less Caption over its top; Locked (not interactable) over part of the cat.
//   World: Cat (z 0, sprite 100 x 200 px) in front of Rug (z 1) that peeks out below it.
class TapTargetsTest : public PointerRouterTest {
 protected:
  TapTargetsTest() {
    GameObject& popup = canvas("Popup", 5);
    button(popup, "Ok", {100, 500, 200, 100});
    GameObject& hud = canvas("Hud", 0);
    panel(hud, "Blocker", {0, 450, 400, 270});
    Button& shop = button(hud, "Shop", {100, 100, 200, 100});
    panel(shop.gameObject(), "Icon", {10, 10, 40, 40});
    button(hud, "Covered", {400, 100, 200, 100});
    panel(hud, "Sheet", {350, 50, 300, 100});
    GameObject& caption = world.createObject("Caption", &hud);
    caption.ensureRect() = {{0, 0}, {0, 0}, {0, 0}, {400, 150}, {200, 50}};
    caption.addComponent<Text>();
    button(hud, "Locked", {540, 310, 200, 100}).interactable = false;

    world.createObject("Camera").addComponent<Camera>();
    world.findPath("Camera")->transform().localPosition = {0, 0, -10};
    GameObject& cat = world.createObject("Cat");
    cat.addComponent<SpriteRenderer>().pixelSize = {100, 200};
    cat.addComponent<TouchArea>();
    cat.addComponent<TouchLogger>(log);
    GameObject& rug = world.createObject("Rug");
    rug.transform().localPosition = {0, -1, 1};
    rug.addComponent<TouchArea>().size = {6, 1};
    rug.addComponent<TouchLogger>(log);
  }
};

struct TapCase {
  const char* label;
  Vec2 at;
  Lines heard;
  bool overUi;
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.label; }

class TapTargetTable : public TapTargetsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTargetTable, TapReachesOnlyTheTopmostTarget) {
  tap(GetParam().at);
  EXPECT_EQ(take(), GetParam().heard) << GetParam().label;
  EXPECT_EQ(pointerOverUi(world), GetParam().overUi) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, TapTargetTable,
    ::testing::Values(
        TapCase{"sorting order beats hierarchy", {200, 550}, {"press Ok", "release Ok", "click Ok"}, true},
        TapCase{"a child image taps its button", {120, 120}, {"press Shop", "release Shop", "click Shop"}, true},
        TapCase{"a covering panel blocks the button", {500, 120}, {}, true},
        TapCase{"a label that takes no touches lets the tap through",
                {500, 180},
                {"press Covered", "release Covered", "click Covered"},
                true},
        TapCase{"a locked button ignores the tap and shields the cat", {640, 360}, {}, true},
        TapCase{"the cat beside the locked button", {640, 300}, {"down Cat", "up Cat"}, false},
        TapCase{"the rug where the cat does not cover it", {640, 270}, {"down Rug", "up Rug"}, false},
        TapCase{"empty floor", {1200, 50}, {}, false}),
    ByLabel{});

// A popup kept in the menu's prefab opens above a board on a higher canvas than the menu's:
// its nested canvas sorts on its own, yet keeps the menu canvas's scale (2 at 2560 x 1440).
TEST_F(PointerRouterTest, ANestedCanvasWithItsOwnSortingLiesAboveAHigherCanvas) {
  world.input().setScreenSize({2560, 1440});
  GameObject& menu = canvas("Menu", 1);
  button(menu, "MenuButton", {700, 100, 200, 100});
  GameObject& bag = world.createObject("Bag", &menu);
  Canvas& layer = bag.addComponent<Canvas>();
  layer.sortingOrder = 8;
  layer.overrideSorting = true;
  button(bag, "Sell", {100, 100, 200, 100});
  GameObject& board = canvas("Board", 5);
  panel(board, "Backdrop", {0, 0, 1280, 720});

  tap({400, 300});
  EXPECT_EQ(take(), (Lines{"press Sell", "release Sell", "click Sell"}));
  tap({1600, 300});
  EXPECT_EQ(take(), Lines{}) << "the board's backdrop covers the menu's own buttons";
  layer.overrideSorting = false;
  tap({400, 300});
  EXPECT_EQ(take(), Lines{}) << "without its own sorting the popup lies with the menu, under the board";
}

TEST_F(TapTargetsTest, ReleasingOffTheButtonReleasesItWithoutAClick) {
  press({200, 150});
  moveTo({800, 600});
  release({800, 600});
  EXPECT_EQ(take(), (Lines{"press Shop", "release Shop"}));
}

TEST_F(TapTargetsTest, AHeldWorldObjectIsDraggedEveryFrameWhereverThePointerGoes) {
  press({640, 300});
  EXPECT_EQ(take(), (Lines{"down Cat"}));
  moveTo({200, 550});  // over the Ok button and off the cat
  world.input().beginFrame();
  world.frame(kFrameAt60);  // held still
  release({200, 550});
  EXPECT_EQ(take(), (Lines{"drag Cat", "drag Cat", "up Cat"}));
}

TEST_F(TapTargetsTest, ALockedButtonHearsNothingEvenWhenUnlockedMidPress) {
  Button* locked = world.findPath("Hud/Locked")->getComponent<Button>();
  press({600, 400});
  locked->interactable = true;
  release({600, 400});
  EXPECT_EQ(take(), Lines{});
}

// List rows share one handler and tell themselves apart by the tag of the tapped button.
TEST_F(PointerRouterTest, ClickHandlersSeeTheTappedButtonAndOnlyWhileTheClickRuns) {
  GameObject& list = canvas("List", 0);
  auto readTag = [this] { log.push_back(tappedElement() ? "row " + tappedElement()->tag() : "no row"); };
  std::vector<Button*> rows;
  for (int i = 0; i < 3; ++i) {
    Button& row = button(list, "Row", {0, 100.0f * static_cast<float>(i), 300, 100});
    row.gameObject().setTag(std::to_string(i));
    row.onClick = {{"Shop.Btn_Buy", readTag, {}}};
    row.onPress = {{"Shop.Btn_Hold", readTag, {}}};
    row.onRelease.clear();
    rows.push_back(&row);
  }
  tap({150, 150});
  EXPECT_EQ(take(), (Lines{"no row", "row 1"}));
  EXPECT_EQ(tappedElement(), nullptr);

  // The headless driver taps by button and gets the same answer.
  EXPECT_TRUE(tapButton(*rows[2]));
  EXPECT_EQ(take(), (Lines{"no row", "row 2"}));
  rows[0]->interactable = false;
  EXPECT_FALSE(tapButton(*rows[0]));
  EXPECT_EQ(take(), Lines{});
}

// A list of ten rows of 100 units in a viewport 300 units tall, on a 2560 x 1440 screen where a
// canvas unit is two pixels. Rows 0 to 2 show; the content's top meets the viewport's top.
class ScrollListTest : public PointerRouterTest {
 protected:
  ScrollListTest() {
    world.input().setScreenSize({2560, 1440});
    GameObject& c = canvas("Canvas", 0);
    GameObject& list = panel(c, "List", {100, 400, 400, 300});
    GameObject& viewport = world.createObject("Viewport", &list);
    viewport.ensureRect() = {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}};
    viewport.addComponent<Image>();
    content = &world.createObject("Content", &viewport);
    content->ensureRect() = {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000}};
    for (int i = 0; i < 10; ++i) {
      GameObject& row = world.createObject("Row" + std::to_string(i), content);
      row.ensureRect() = {{0, 1}, {1, 1}, {.5f, 1}, {0, -100.0f * static_cast<float>(i)}, {0, 100}};
      row.addComponent<Image>();
      Button& b = row.addComponent<Button>();
      b.onClick.push_back({"List.Btn_Row", [this, i] { log.push_back("click " + std::to_string(i)); }, {}});
    }
    scroll = &list.addComponent<ScrollView>();
    scroll->content = content;
    scroll->viewport = &viewport;
  }
  // Canvas units to screen pixels.
  static Vec2 px(float x, float y) { return {x * 2, y * 2}; }
  float offset() const { return content->rect()->anchoredPosition.y; }

  GameObject* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollListTest, WheelScrollsTheListUnderThePointerWithinItsEnds) {
  wheel(1, px(300, 600));  // up, at the top already
  EXPECT_FLOAT_EQ(offset(), 0);
  wheel(-1, px(300, 600));
  EXPECT_FLOAT_EQ(offset(), scroll->wheelStep);
  wheel(-100, px(300, 600));
  EXPECT_FLOAT_EQ(offset(), 700);
  wheel(3, px(800, 600));  // beside the list
  EXPECT_FLOAT_EQ(offset(), 700);
}

TEST_F(ScrollListTest, DraggingARowScrollsTheListAndDropsTheClick) {
  press(px(300, 610));  // row 0, near its bottom
  moveTo(px(300, 612));
  EXPECT_FLOAT_EQ(offset(), 0) << "a wobble under the threshold is still a tap";
  moveTo(px(300, 650));
  EXPECT_FLOAT_EQ(offset(), 40) << "the content follows the finger from where it pressed";
  release(px(300, 670));  // row 0 has followed the finger and is still under it
  EXPECT_FLOAT_EQ(offset(), 60);
  EXPECT_EQ(take(), Lines{});

  tap(px(300, 650));  // row 0 has moved up by 60 units: this is row 1 now
  EXPECT_EQ(take(), (Lines{"click 1"}));
}

TEST_F(ScrollListTest, RowsScrolledOutOfTheViewportTakeNoTaps) {
  tap(px(300, 350));  // where row 3 lies, below the viewport
  EXPECT_EQ(take(), Lines{});
  tap(px(300, 450));
  EXPECT_EQ(take(), (Lines{"click 2"}));
}

}  // namespace
}  // namespace engine
