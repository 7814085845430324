// Scene files as the designers write them: the tree and its widgets, fields bound by path before
// anything wakes, buttons that reach the right behaviour, prefabs placed and overridden, and
// repeated rows counted by hand or by a table.

#include "engine/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/services/MemoryResources.h"
#include "engine/ui/Widgets.h"
#include "engine/world2d/WorldComponents.h"

namespace engine {
namespace {

// Stands in for a screen's manager. It has one field of each kind a scene file can write: an
// object, a component, a list of each, and the plain values. The two handlers only count their
// calls, so a test can tell which instance a button reached and how often.
class SceneTestManager : public Behaviour {
 public:
  // Copies the title's text at the moment of waking. If fields were bound after awake, this would
  // hold "<unbound>" even though textTitle looks right by the time a test reads it.
  void awake() override { titleAtAwake = textTitle ? textTitle->text : "<unbound>"; }
  void Btn_Start() { ++starts; }
  void Btn_Press() { ++presses; }

  Ref<GameObject> panelTitle;
  Ref<Text> textTitle;
  std::vector<Ref<GameObject>> rows;
  std::vector<Ref<Image>> icons;
  int count = 0;
  float speed = 0.0f;
  bool flag = false;
  std::string label;

  // These three are left out of the registration below, so scene files neither write them nor are
  // asked to.
  std::string titleAtAwake;
  int starts = 0;
  int presses = 0;
};

// The names given here are the keys under "fields" in the JSON. All eight must be written wherever
// this class is placed, which is why the scenes below spell out null, [] and 0 for the ones they
// don't use. A new field here means adding it to each of those scenes and to the window prefab.
ENGINE_CLASS(SceneTestManager) {
  c.field("panelTitle", &SceneTestManager::panelTitle);
  c.field("textTitle", &SceneTestManager::textTitle);
  c.field("rows", &SceneTestManager::rows);
  c.field("icons", &SceneTestManager::icons);
  c.field("count", &SceneTestManager::count);
  c.field("speed", &SceneTestManager::speed);
  c.field("flag", &SceneTestManager::flag);
  c.field("label", &SceneTestManager::label);
  c.handler("Btn_Start", &SceneTestManager::Btn_Start);
  c.handler("Btn_Press", &SceneTestManager::Btn_Press);
}

// Serves both as a repeated shop row and as the root of the money prefab, so the same two fields
// are bound through a row's path in one case and through a prefab's path in the other.
class SceneTestRow : public Behaviour {
 public:
  // Lets a test see that awake has run without waiting for a frame.
  void awake() override { woke = true; }
  void Btn_Pick() { ++picks; }

  Ref<Image> icon;
  Ref<Text> amount;
  bool woke = false;
  int picks = 0;
};

ENGINE_CLASS(SceneTestRow) {
  c.field("icon", &SceneTestRow::icon);
  c.field("amount", &SceneTestRow::amount);
  c.handler("Btn_Pick", &SceneTestRow::Btn_Pick);
}

// One scene covering most kinds of entry. The manager's paths lead to objects written after it,
// and one of them, PanelTitle, is inactive. The Icon path runs through a row repeated three times:
// the manager takes all three through "all", while each row writes the same path plainly and must
// get its own. The names, counts and colours are repeated as literals in the tests, so a change
// here has to be matched there.
constexpr const char* kShopScene = R"json({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "camera": {"size": 6.5, "background": "#102030"} },
  { "name": "Canvas",
    "canvas": {"sortingOrder": 2, "match": 0.5, "reference": [1080, 1920]},
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
    "behaviours": [{"class": "SceneTestManager", "fields": {
      "panelTitle": "Canvas/PanelTitle", "textTitle": "Canvas/PanelTitle/Title",
      "rows": ["Canvas/BtnStart", "Canvas/PanelTitle"],
      "icons": {"all": "Canvas/List/Viewport/Content/Row/Icon"},
      "count": 3, "speed": 2, "flag": true, "label": "Shop" }}],
    "children": [
      { "name": "PanelTitle", "tag": "Panel", "active": false,
        "image": {"sprite": "UI/panel", "color": "#FF000080", "touch": false},
        "children": [
          { "name": "Title",
            "text": {"text": "Welcome", "size": 40, "color": "#336699", "align": "UpperLeft",
                     "outline": 0.5, "outlineColor": "#6D4C44FF"} } ] },
      { "name": "BtnStart", "image": {"sprite": "UI/btn"},
        "button": {"onClick": ["SceneTestManager.Btn_Start"], "onPress": ["SceneTestManager.Btn_Press"]} },
      { "name": "List", "scroll": {"content": "Viewport/Content", "viewport": "Viewport", "horizontal": true},
        "children": [{ "name": "Viewport", "children": [{ "name": "Content", "children": [
          { "name": "Row", "repeat": {"count": 3},
            "image": {"sprite": "UI/row"},
            "button": {"onClick": ["SceneTestRow.Btn_Pick", "SceneTestManager.Btn_Start"]},
            "behaviours": [{"class": "SceneTestRow",
                            "fields": {"icon": "Canvas/List/Viewport/Content/Row/Icon", "amount": null}}],
            "children": [{ "name": "Icon", "image": {"sprite": "Icon/gem"} }] } ] }] }] } ] },
  { "name": "Cat", "position": [1.5, -2], "scale": [2, 2],
    "sprite": {"sprite": "Cat/cat01", "color": "#FFFFFF", "flipX": true},
    "touchArea": {"size": [1, 1.5], "offset": [0, 0.25]},
    "animator": {"clip": "Idle", "length": 1.5, "loop": true} }
]})json";

// A money counter many scenes show; its behaviour's paths start at its own root.
constexpr const char* kMoneyPrefab = R"json({ "objects": [
  { "name": "MoneyDisplay",
    "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pos": [-10, -10], "size": [200, 60]},
    "behaviours": [{"class": "SceneTestRow",
                    "fields": {"icon": "MoneyDisplay/Icon", "amount": "MoneyDisplay/Amount"}}],
    "children": [{ "name": "Icon", "image": {"sprite": "Icon/gold"} },
                 { "name": "Amount", "text": {"text": "0"} }] } ]})json";

// A window holding a renamed money counter: paths inside read the names this file gives.
constexpr const char* kWindowPrefab = R"json({ "objects": [
  { "name": "Window",
    "behaviours": [{"class": "SceneTestManager", "fields": {"textTitle": "Window/Coins/Amount",
      "panelTitle": null, "rows": [], "icons": [], "count": 0, "speed": 0, "flag": false, "label": ""}}],
    "children": [{ "include": "Prefabs/Money", "name": "Coins" }] } ]})json";

// Gives each test a fresh world, loader and set of in-memory files. The constructor only registers
// text; nothing is parsed until a test loads a scene, so tests can add more files first. The
// picture is registered with a size of 120 by 80, which the sprite check relies on.
class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    resources.add("Scenes/Shop.json", kShopScene);
    resources.add("Prefabs/Money.json", kMoneyPrefab);
    resources.add("Prefabs/Window.json", kWindowPrefab);
    resources.addImage("Cat/cat01.png", 120, 80);
    world.setSceneSource(&loader);
  }

  // Throws rather than asserts, because a gtest ASSERT works only in functions returning void and
  // this one returns a reference. The exception fails the test with the path in its message.
  GameObject& at(std::string_view path) {
    GameObject* o = world.findPath(path);
    if (!o) throw std::runtime_error("no object at " + std::string(path));
    return *o;
  }
  // Two different messages keep a wrong path apart from an object that lacks the component.
  template <class T>
  T& component(std::string_view path) {
    T* c = at(path).getComponent<T>();
    if (!c) throw std::runtime_error("no such component at " + std::string(path));
    return *c;
  }

  // The order matters: the loader keeps a reference to the resources and the world is given a
  // pointer to the loader. Members are destroyed in reverse, so each goes before the one it
  // depends on.
  MemoryResources resources;
  SceneLoader loader{resources};
  World world;
};

TEST_F(SceneLoaderTest, BuildsTheTreeWithItsTransformsAndWidgets) {
  world.loadSceneNow("Shop");

  // Roots keep the file's order: Main Camera, Canvas, Cat. The index below depends on it.
  ASSERT_EQ(world.rootCount(), 3u);
  EXPECT_EQ(world.root(0).name(), "Main Camera");
  EXPECT_EQ(at("Main Camera").transform().localPosition, (Vec3{0, 0, -10}));
  EXPECT_FLOAT_EQ(component<Camera>("Main Camera").orthographicSize, 6.5f);
  // The scene writes six digits here and the three-byte colour must match, so a colour without
  // alpha takes the same alpha as fromBytes does by default.
  EXPECT_EQ(component<Camera>("Main Camera").background, Color::fromBytes(0x10, 0x20, 0x30));

  const Canvas& canvas = component<Canvas>("Canvas");
  EXPECT_EQ(canvas.sortingOrder, 2);
  EXPECT_FLOAT_EQ(canvas.matchWidthOrHeight, 0.5f);
  EXPECT_EQ(canvas.referenceResolution, (Vec2{1080, 1920}));
  // Keys a rect leaves out keep their defaults.
  const RectTransform& rect = *at("Canvas").rect();
  EXPECT_EQ(rect.anchorMax, (Vec2{1, 1}));
  EXPECT_EQ(rect.pivot, (Vec2{0.5f, 0.5f}));
  // An object with neither "rect" nor any widget has no RectTransform at all.
  EXPECT_EQ(at("Main Camera").rect(), nullptr);

  GameObject& panel = at("Canvas/PanelTitle");
  EXPECT_EQ(panel.tag(), "Panel");
  // Inactive objects are still built in full and can still be found by path.
  EXPECT_FALSE(panel.activeSelf());
  // The last two digits of "#FF000080" are the alpha, 0x80.
  EXPECT_EQ(component<Image>("Canvas/PanelTitle").color, Color::fromBytes(0xFF, 0, 0, 0x80));
  EXPECT_FALSE(component<Image>("Canvas/PanelTitle").takesTouches);
  const Text& title = component<Text>("Canvas/PanelTitle/Title");
  EXPECT_EQ(title.text, "Welcome");
  EXPECT_EQ(title.fontSize, 40);
  EXPECT_EQ(title.alignment, TextAlignment::UpperLeft);
  EXPECT_EQ(title.color, Color::fromBytes(0x33, 0x66, 0x99));
  EXPECT_FLOAT_EQ(title.outlineWidth, 0.5f);
  // Written with an explicit FF alpha, and still equal to the three-byte colour.
  EXPECT_EQ(title.outlineColor, Color::fromBytes(0x6D, 0x4C, 0x44));

  const ScrollView& scroll = component<ScrollView>("Canvas/List");
  // The scene writes "Viewport/Content", read from List itself and not from the scene's roots.
  EXPECT_EQ(scroll.content.get(), &at("Canvas/List/Viewport/Content"));
  EXPECT_EQ(scroll.viewport.get(), &at("Canvas/List/Viewport"));
  EXPECT_TRUE(scroll.horizontal);

  GameObject& content = at("Canvas/List/Viewport/Content");
  // Stops the test here when the count is wrong, since the loop below indexes the children.
  ASSERT_EQ(content.childCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(content.child(i).name(), "Row");
    EXPECT_EQ(content.child(i).tag(), std::to_string(i));
  }

  GameObject& cat = at("Cat");
  // The scene writes only two numbers for each: the missing z becomes 0 for a position but 1 for a
  // scale.
  EXPECT_EQ(cat.transform().localPosition, (Vec3{1.5f, -2, 0}));
  EXPECT_EQ(cat.transform().localScale, (Vec3{2, 2, 1}));
  const SpriteRenderer& sprite = component<SpriteRenderer>("Cat");
  EXPECT_TRUE(sprite.flipX);
  // The size comes from the registered picture; the scene writes "Cat/cat01" without the
  // extension.
  EXPECT_EQ(sprite.pixelSize, (Vec2{120, 80}));
  EXPECT_EQ(component<TouchArea>("Cat").offset, (Vec2{0, 0.25f}));
  EXPECT_TRUE(component<Animator>("Cat").loop);
  EXPECT_FLOAT_EQ(component<Animator>("Cat").clipLength, 1.5f);
}

TEST_F(SceneLoaderTest, BindsEveryFieldBeforeAnyBehaviourWakes) {
  world.loadSceneNow("Shop");
  auto& manager = component<SceneTestManager>("Canvas");

  // This is the check on order: the text was copied during awake, so the link must already have
  // been in place.
  EXPECT_EQ(manager.titleAtAwake, "Welcome");
  EXPECT_EQ(manager.panelTitle.get(), &at("Canvas/PanelTitle"));
  EXPECT_EQ(manager.textTitle.get(), &component<Text>("Canvas/PanelTitle/Title"));
  ASSERT_EQ(manager.rows.size(), 2u);
  EXPECT_EQ(manager.rows[0].get(), &at("Canvas/BtnStart"));
  // The list follows the order written in the scene, BtnStart before PanelTitle.
  EXPECT_EQ(manager.rows[1].get(), &at("Canvas/PanelTitle"));
  EXPECT_EQ(manager.count, 3);
  // The scene writes a whole 2 for a float field, which is accepted.
  EXPECT_FLOAT_EQ(manager.speed, 2.0f);
  EXPECT_TRUE(manager.flag);
  EXPECT_EQ(manager.label, "Shop");

  // {"all"} takes every copy in order; each row's own field takes the icon of its own copy.
  GameObject& content = at("Canvas/List/Viewport/Content");
  ASSERT_EQ(manager.icons.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    Image* icon = content.child(i).child(0).getComponent<Image>();
    EXPECT_EQ(manager.icons[i].get(), icon) << "row " << i;
    EXPECT_EQ(content.child(i).getComponent<SceneTestRow>()->icon.get(), icon) << "row " << i;
  }
}

TEST_F(SceneLoaderTest, ButtonsRunTheirHandlersOnTheBehaviourChosenAtLoad) {
  world.loadSceneNow("Shop");
  auto& manager = component<SceneTestManager>("Canvas");
  GameObject& content = at("Canvas/List/Viewport/Content");

  const Button& start = component<Button>("Canvas/BtnStart");
  // The scene names no image for the button; it is given the one on its own object.
  EXPECT_EQ(start.image.get(), &component<Image>("Canvas/BtnStart"));
  ASSERT_EQ(start.onClick.size(), 1u);
  EXPECT_EQ(start.onClick[0].name, "SceneTestManager.Btn_Start");
  EXPECT_EQ(start.onClick[0].target.get(), &manager);
  // Calls the action directly, so no touch input or frame is involved.
  start.onClick[0].call();
  ASSERT_EQ(start.onPress.size(), 1u);
  start.onPress[0].call();
  // The manager is found above the button, on Canvas, and each list runs only its own handler.
  EXPECT_EQ(manager.starts, 1);
  EXPECT_EQ(manager.presses, 1);

  // A row's button picks its own row, and reaches the one manager above it for the rest.
  const Button& second = *content.child(1).getComponent<Button>();
  ASSERT_EQ(second.onClick.size(), 2u);
  second.onClick[0].call();
  second.onClick[1].call();
  EXPECT_EQ(content.child(0).getComponent<SceneTestRow>()->picks, 0);
  EXPECT_EQ(content.child(1).getComponent<SceneTestRow>()->picks, 1);
  // One start came from BtnStart and one from the second row, which makes two.
  EXPECT_EQ(manager.starts, 2);

  // Once the row is gone its button's action does nothing rather than touch freed memory.
  const ButtonAction pick = second.onClick[0];
  world.destroy(content.child(1));
  // A frame runs before the check, so the destruction has been carried through by then.
  world.frame(kFrameAt60);
  EXPECT_FALSE(pick.target);
  pick.call();
}

// Places the money prefab five times: plain, with overrides, inside the window prefab, and twice
// through a repeat. Only "Canvas/Gems/Amount" is read with the scene's names; the prefab's own
// paths keep starting at MoneyDisplay even where the placed root is called Gems, Coins or Slot.
TEST_F(SceneLoaderTest, IncludesPlaceAPrefabWithTheOverridesWrittenBesideIt) {
  resources.add("Scenes/Hud.json", R"json({ "objects": [
    { "name": "Canvas",
      "behaviours": [{"class": "SceneTestManager", "fields": {"textTitle": "Canvas/Gems/Amount",
        "panelTitle": null, "rows": [], "icons": [], "count": 0, "speed": 0, "flag": false, "label": ""}}],
      "children": [
        { "include": "Prefabs/Money" },
        { "include": "Prefabs/Money", "name": "Gems", "active": false, "tag": "gem", "rect": {"pos": [-10, -80]} },
        { "include": "Prefabs/Window" },
        { "include": "Prefabs/Money", "name": "Slot", "repeat": {"count": 2} } ] } ]})json");
  world.loadSceneNow("Hud");

  GameObject& gold = at("Canvas/MoneyDisplay");
  GameObject& gems = at("Canvas/Gems");
  EXPECT_TRUE(gold.activeSelf());
  EXPECT_FALSE(gems.activeSelf());
  EXPECT_EQ(gems.tag(), "gem");
  // The override replaces only the position; anchors and size stay the prefab's.
  EXPECT_EQ(gems.rect()->anchoredPosition, (Vec2{-10, -80}));
  EXPECT_EQ(gems.rect()->sizeDelta, (Vec2{200, 60}));
  EXPECT_EQ(gems.rect()->anchorMin, (Vec2{1, 1}));
  // The plain copy keeps the prefab's position, so an override touches only the copy it is written
  // beside.
  EXPECT_EQ(gold.rect()->anchoredPosition, (Vec2{-10, -10}));

  GameObject& canvas = at("Canvas");
  // MoneyDisplay, Gems, Window and two Slots make five, so the Slots are children 3 and 4.
  ASSERT_EQ(canvas.childCount(), 5u);
  EXPECT_EQ(canvas.child(4).name(), "Slot");
  EXPECT_EQ(canvas.child(4).tag(), "1");

  // Each placed copy binds its own children, whatever name the scene gave it.
  for (GameObject* money : {&gold, &gems, &at("Canvas/Window/Coins"), &canvas.child(3), &canvas.child(4)}) {
    auto* row = money->getComponent<SceneTestRow>();
    ASSERT_NE(row, nullptr) << money->path();
    EXPECT_EQ(row->icon.get(), money->find("Icon")->getComponent<Image>()) << money->path();
    EXPECT_EQ(row->amount.get(), money->find("Amount")->getComponent<Text>()) << money->path();
  }
  EXPECT_EQ(component<SceneTestManager>("Canvas").textTitle.get(), &component<Text>("Canvas/Gems/Amount"));
  // The window's own path goes through Coins, the name the window file gives its counter, not
  // through MoneyDisplay.
  EXPECT_EQ(component<SceneTestManager>("Canvas/Window").textTitle.get(),
            &component<Text>("Canvas/Window/Coins/Amount"));
}

// The counter both records what it was asked and decides the number of copies: two for Furniture,
// none for any other table.
TEST_F(SceneLoaderTest, TableRowsCountTheCopiesThroughTheGamesCounter) {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> asked;
  // The counter refers to `asked` in this function, so it may run only while the test body does.
  loader.setRowCounter([&](std::string_view table, const std::map<std::string, std::string>& where) {
    asked.emplace_back(std::string(table), where);
    return table == "Furniture" ? 2 : 0;
  });
  resources.add("Scenes/Room.json", R"json({ "objects": [
    { "name": "Canvas",
      "behaviours": [{"class": "SceneTestManager",
                      "fields": {"rows": {"all": "Canvas/Beds/Bed"}, "icons": {"all": "Canvas/Empty/Slot/Icon"},
                                 "panelTitle": null, "textTitle": null, "count": 0, "speed": 0, "flag": false,
                                 "label": ""}}],
      "children": [
        { "name": "Beds", "children": [
          { "name": "Bed", "repeat": {"table": "Furniture", "where": {"type": "Bed", "level": 2}} } ] },
        { "name": "Empty", "children": [
          { "name": "Slot", "repeat": {"table": "Nothing"},
            "children": [{ "name": "Icon", "image": {} }] } ] } ] } ]})json");
  world.loadSceneNow("Room");

  using Filter = std::map<std::string, std::string>;
  // The counter is asked once per repeated entry, not once per copy, and in the order of the file.
  ASSERT_EQ(asked.size(), 2u);
  // The scene writes level as the number 2, but the filter receives it as the text "2".
  EXPECT_EQ(asked[0], std::make_pair(std::string("Furniture"), Filter{{"level", "2"}, {"type", "Bed"}}));
  // With no "where", the filter arrives empty.
  EXPECT_EQ(asked[1], std::make_pair(std::string("Nothing"), Filter{}));
  GameObject& beds = at("Canvas/Beds");
  ASSERT_EQ(beds.childCount(), 2u);
  EXPECT_EQ(beds.child(1).tag(), "1");
  auto& manager = component<SceneTestManager>("Canvas");
  EXPECT_EQ(manager.rows.size(), 2u);
  // An empty table is an empty list, not a broken path.
  EXPECT_TRUE(manager.icons.empty());
  // The parent of an empty repeat is still built, just without children.
  EXPECT_EQ(at("Canvas/Empty").childCount(), 0u);
}

TEST_F(SceneLoaderTest, InstantiatedPrefabWakesAtOnceUnderItsParent) {
  world.loadSceneNow("Shop");
  world.frame(kFrameAt60);
  GameObject& canvas = at("Canvas");

  // The parent is active and no frame runs before the checks, so a true `woke` means the behaviour
  // woke inside this call.
  GameObject& money = loader.instantiate(world, "Prefabs/Money", &canvas);
  EXPECT_EQ(money.path(), "Canvas/MoneyDisplay");
  auto* row = money.getComponent<SceneTestRow>();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->woke);
  EXPECT_EQ(row->icon.get(), money.find("Icon")->getComponent<Image>());

  // A broken prefab leaves nothing behind and the world out of build mode.
  resources.add("Prefabs/Broken.json",
                R"json({"objects": [{"name": "Broken", "children": [{"name": "X", "chidren": []}]}]})json");
  // Counted after the first counter was added, so it already includes that one.
  const std::size_t children = canvas.childCount();
  // The misspelled "chidren" sits in the child X, below the root, so the fault is not in the entry
  // that would be attached to the canvas.
  EXPECT_THROW(loader.instantiate(world, "Prefabs/Broken", &canvas), SceneError);
  world.frame(kFrameAt60);
  EXPECT_EQ(canvas.childCount(), children);
  // Uses the returned object because the canvas now has two children named MoneyDisplay. Waking at
  // once again shows that the failed attempt closed its build.
  EXPECT_TRUE(loader.instantiate(world, "Prefabs/Money", &canvas).getComponent<SceneTestRow>()->woke);
}

// Boot has one root marked "keep" and one that is not, and Shop contains neither, so whatever is
// found afterwards must have come from Boot.
TEST_F(SceneLoaderTest, AKeptRootOutlivesTheNextSceneLoad) {
  resources.add("Scenes/Boot.json", R"json({ "objects": [
    { "name": "Sound", "keep": true,
      "behaviours": [{"class": "SceneTestRow", "fields": {"icon": null, "amount": null}}] },
    { "name": "Logo" } ]})json");
  world.loadSceneNow("Boot");
  world.loadSceneNow("Shop");

  // Looked up through the world directly, since at() would throw for an object that is expected to
  // be gone.
  EXPECT_EQ(world.findPath("Logo"), nullptr);
  ASSERT_NE(world.findPath("Sound"), nullptr);
  EXPECT_TRUE(world.findPath("Sound")->getComponent<SceneTestRow>()->woke);
  EXPECT_NE(world.findPath("Canvas"), nullptr);
}

}  // namespace
}  // namespace engine
