// Every way a scene file can be wrong, and the message a designer then reads: it must name the
// file and the object, and say what is wrong in the file's own terms.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/MemoryResources.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// Loads small scene and prefab texts from an in-memory resource store through a loader and a
// world, and compares the `SceneError` that comes out with the text a designer should read. A
// table of rows drives one parameterized test, each row giving its scene text and the message
// expected; three separate tests cover a load with several missing fields, a sound load and a
// scene file that isn't there. The world has to be given its loader before a load is asked for.
// The behaviour below exists so that the JSON has fields of several kinds and one handler to name.
class FaultManager : public Behaviour {
 public:
  // Empty because no test presses a button. The registered name alone separates an unknown handler
  // ("Btn_Stop") from a known one that finds no behaviour to run on.
  void Btn_Go() {}
  Ref<GameObject> panel;
  // Finding the object is not enough for this field: it must also carry a Text, so "Canvas/Panel"
  // is found and still refused.
  Ref<Text> title;
  // Takes a list of paths or {"all": path}. A plain path inside the list must still match one
  // object, so "Canvas/Row" over two copies is ambiguous; [] is how a file says none.
  std::vector<Ref<GameObject>> rows;
  // The C++ default does not make the field optional: a file that leaves it out is faulted.
  // Neither "3" nor 2.5 is converted to an int.
  int count = 0;
  std::string label;
};

// The strings are the names the JSON writes and the messages repeat, so renaming one breaks the
// rows that use it. Their order matters too: the test of several missing fields expects panel,
// count, label, as registered here.
ENGINE_CLASS(FaultManager) {
  c.field("panel", &FaultManager::panel);
  c.field("title", &FaultManager::title);
  c.field("rows", &FaultManager::rows);
  c.field("count", &FaultManager::count);
  c.field("label", &FaultManager::label);
  c.handler("Btn_Go", &FaultManager::Btn_Go);
}

// Holds pointers to string literals, which live for the whole run, so copies of a row stay valid.
// A row of three values leaves `wholeFile` false.
struct Fault {
  // Becomes the last part of the test's name, so it must be unique in the table and use only
  // letters, digits and underscores.
  const char* name;
  // The entries under the scene's canvas, or the whole of Scenes/Fault.json.
  const char* scene;
  // Looked for anywhere in the error text, so a row may leave out the leading file and object, as
  // FractionForAnInt does.
  const char* message;
  // Needed where the fault lies in the JSON syntax, in the top-level keys or on a root object,
  // none of which an entry under the canvas can show.
  bool wholeFile = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of `Fault`.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

std::string sceneText(const Fault& fault) {
  if (fault.wholeFile) return fault.scene;
  // The opening part stops inside the children list and "]}]}" closes that list, the canvas, the
  // objects list and the file. A row can therefore hold several entries parted by commas; the
  // first is "Canvas/children[0]" when it has no name.
  return std::string(R"({"objects": [{"name": "Canvas", "children": [)") + fault.scene + "]}]}";
}

// Rows write only the fields their fault needs: fields left out are reported once the rest of
// the file is sound, so every other row still reads its own fault.
const Fault kFaults[] = {
    {"MalformedJson", "{\"objects\": [\n  {\"name\": \"Canvas\",}\n]}",
     "Scenes/Fault.json: malformed JSON: parse error at line 2, column 21", true},
    {"NoObjectsList", "{\"object\": []}", "Scenes/Fault.json: unknown key 'object' (did you mean 'objects'?)", true},
    {"MisspelledKey", R"({"name": "Panel", "chidren": []})",
     "Scenes/Fault.json: Canvas/Panel: unknown key 'chidren' (did you mean 'children'?)"},
    {"MisspelledWidgetKey", R"({"name": "Panel", "image": {"colour": "#FFFFFF"}})",
     "Scenes/Fault.json: Canvas/Panel: image: unknown key 'colour' (did you mean 'color'?)"},
    {"EntryWithoutName", R"({"tag": "x"})", "Scenes/Fault.json: Canvas/children[0]: object has no name"},
    {"BadColour", R"({"name": "Panel", "text": {"color": "#12345"}})",
     "Scenes/Fault.json: Canvas/Panel: text.color: '#12345' is not a colour (#RRGGBB or #RRGGBBAA)"},
    {"BadVector", R"({"name": "Panel", "rect": {"size": [100]}})",
     "Scenes/Fault.json: Canvas/Panel: rect.size: expects [x, y]"},
    {"UnknownAlignment", R"({"name": "Panel", "text": {"align": "Centre"}})",
     "Scenes/Fault.json: Canvas/Panel: text.align: unknown alignment 'Centre'"},
    {"UnknownBehaviour", R"({"name": "Panel", "behaviours": [{"class": "FaultManagr"}]})",
     "Scenes/Fault.json: Canvas/Panel: unknown behaviour 'FaultManagr' (did you mean 'FaultManager'?)"},
    {"UnknownField", R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"titel": null}}]})",
     "Scenes/Fault.json: Canvas/Panel: unknown field 'titel' of FaultManager (did you mean 'title'?)"},
    {"ValueOfTheWrongType", R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"count": "3"}}]})",
     "Scenes/Fault.json: Canvas/Panel: field 'count' of FaultManager expects int"},
    {"FractionForAnInt", R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"count": 2.5}}]})",
     "field 'count' of FaultManager expects int"},
    {"PathNotFound",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"panel": "Canvas/Pannel"}}]})",
     "Scenes/Fault.json: Canvas/Panel: field 'panel' of FaultManager: path 'Canvas/Pannel' not found: "
     "'Canvas' has no child 'Pannel' (did you mean 'Panel'?)"},
    {"PathOutsideTheFile",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"panel": "Kept/Panel"}}]})",
     "field 'panel' of FaultManager: path 'Kept/Panel' not found: no object 'Kept' at the top"},
    {"FieldOnTheWrongKindOfObject",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"title": "Canvas/Panel"}}]})",
     "Scenes/Fault.json: Canvas/Panel: field 'title' of FaultManager: 'Canvas/Panel' has no Text"},
    {"AmbiguousPath",
     R"({"name": "Row", "repeat": {"count": 3}},
        {"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"panel": "Canvas/Row"}}]})",
     "Scenes/Fault.json: Canvas/Panel: field 'panel' of FaultManager: path 'Canvas/Row' is ambiguous (3 objects)"},
    {"AmbiguousInAList",
     R"({"name": "Row", "repeat": {"count": 2}},
        {"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"rows": ["Canvas/Row"]}}]})",
     "field 'rows' of FaultManager: path 'Canvas/Row' is ambiguous (2 objects)"},
    {"PathThroughARepeatWithNoCopies",
     R"({"name": "Row", "repeat": {"count": 0}},
        {"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"panel": "Canvas/Row"}}]})",
     "field 'panel' of FaultManager: path 'Canvas/Row' not found (its repeat made no copies)"},
    {"ListWrittenAsOnePath",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"rows": "Canvas/Panel"}}]})",
     "field 'rows' of FaultManager: expects a list of paths or {\"all\": path}"},
    {"UnknownHandler", R"({"name": "Btn", "button": {"onClick": ["FaultManager.Btn_Stop"]}},
                          {"name": "Panel", "behaviours": [{"class": "FaultManager"}]})",
     "Scenes/Fault.json: Canvas/Btn: button.onClick: handler 'FaultManager.Btn_Stop': "
     "unknown handler 'Btn_Stop' of FaultManager"},
    {"HandlerOfAnUnknownClass", R"({"name": "Btn", "button": {"onClick": ["NoSuchManager.Btn_Go"]}})",
     "Canvas/Btn: button.onClick: handler 'NoSuchManager.Btn_Go': unknown behaviour 'NoSuchManager'"},
    {"HandlerNotClassDotName", R"({"name": "Btn", "button": {"onRelease": ["Btn_Go"]}})",
     "Canvas/Btn: button.onRelease: handler 'Btn_Go' is not written as Class.Handler"},
    {"HandlerWithNoBehaviourToRunOn", R"({"name": "Btn", "button": {"onClick": ["FaultManager.Btn_Go"]}})",
     "Scenes/Fault.json: Canvas/Btn: button.onClick: handler 'FaultManager.Btn_Go': "
     "no FaultManager on the button, above it or elsewhere in the file"},
    {"HandlerWithTwoBehavioursToRunOn",
     R"({"name": "Btn", "button": {"onClick": ["FaultManager.Btn_Go"]}},
        {"name": "A", "behaviours": [{"class": "FaultManager"}]},
        {"name": "B", "behaviours": [{"class": "FaultManager"}]})",
     "handler 'FaultManager.Btn_Go': 2 FaultManager behaviours in the file and none on the button or above it"},
    {"ScrollContentMissing", R"({"name": "List", "scroll": {"content": "Viewport/Contnt"}, "children": [
                                  {"name": "Viewport", "children": [{"name": "Content"}]}]})",
     "Scenes/Fault.json: Canvas/List: scroll.content: path 'Viewport/Contnt' not found: "
     "'List/Viewport' has no child 'Contnt' (did you mean 'Content'?)"},
    {"IncludeNotFound", R"({"include": "Prefabs/Nope"})",
     "Scenes/Fault.json: Canvas/children[0]: include 'Prefabs/Nope.json' not found"},
    {"IncludeCycle", R"({"include": "Prefabs/Loop"})",
     "include cycle: Scenes/Fault.json -> Prefabs/Loop.json -> Prefabs/Loop.json"},
    {"PrefabWithTwoRoots", R"({"include": "Prefabs/Twins"})",
     "Prefabs/Twins.json: a prefab has exactly one root object; this one has 2 (included from Scenes/Fault.json)"},
    {"FaultInsideAPrefab", R"({"include": "Prefabs/Bad", "name": "Money"})",
     "Prefabs/Bad.json: Canvas/Money/Amount: unknown behaviour 'Nobody' (included from Scenes/Fault.json)"},
    {"WidgetBesideAnInclude", R"({"include": "Prefabs/Bad", "image": {}})",
     "Scenes/Fault.json: Canvas/children[0]: 'image' cannot be written beside an include; the prefab writes it"},
    {"NegativeRepeat", R"({"name": "Row", "repeat": {"count": -1}})",
     "Scenes/Fault.json: Canvas/Row: repeat: repeat count -1 is negative"},
    {"TableRepeatWithoutACounter", R"({"name": "Row", "repeat": {"table": "Furniture"}})",
     "Scenes/Fault.json: Canvas/Row: repeat: repeat over table 'Furniture' needs the game's row counter, "
     "and none is set"},
    {"TagOnARepeatedEntry", R"({"name": "Row", "tag": "a", "repeat": {"count": 2}})",
     "Canvas/Row: a repeated entry writes no tag: each copy's tag is its index"},
    {"KeptChild", R"({"name": "Sound", "keep": true})",
     "Scenes/Fault.json: Canvas/Sound: keep: only a root object can be kept across loads"},
    {"MissingObjectField",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager",
         "fields": {"title": null, "rows": [], "count": 0, "label": ""}}]})",
     "Scenes/Fault.json: Canvas/Panel: missing field 'panel' of FaultManager (write null for none)"},
    {"MissingList",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager",
         "fields": {"panel": null, "title": null, "count": 0, "label": ""}}]})",
     "Scenes/Fault.json: Canvas/Panel: missing field 'rows' of FaultManager (write [] for none)"},
    {"MissingValue",
     R"({"name": "Panel", "behaviours": [{"class": "FaultManager",
         "fields": {"panel": null, "title": null, "rows": [], "label": ""}}]})",
     "Scenes/Fault.json: Canvas/Panel: missing field 'count' of FaultManager (expects int)"},
    {"MissingFieldInsideAPrefab", R"({"include": "Prefabs/Half", "name": "Money"})",
     "Prefabs/Half.json: Canvas/Money: missing field 'label' of FaultManager (expects string) "
     "(included from Scenes/Fault.json)"},
    {"KeptRootStartingHidden", R"({"objects": [{"name": "Sound", "keep": true, "active": false}]})",
     "Scenes/Fault.json: Sound: keep: a kept object must start active", true},
};

// GoogleTest builds a fresh fixture for each row, so no file, object or behaviour carries over
// from one fault to the next.
class SceneFaultTest : public ::testing::TestWithParam<Fault> {
 protected:
  // The prefabs are stored for every row, though most rows include none of them; a broken prefab
  // that is not included must not disturb the load.
  SceneFaultTest() {
    resources.add("Scenes/Fault.json", sceneText(GetParam()));
    // Includes itself, so the chain reads Fault, Loop, Loop. An include is written without
    // ".json", while the stored name and the messages carry it.
    resources.add("Prefabs/Loop.json", R"({"objects": [{"name": "Loop", "children": [{"include": "Prefabs/Loop"}]}]})");
    resources.add("Prefabs/Twins.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    // The fault sits one level below the root. Included as "Money", the root takes that name, so
    // the message gives the prefab's file but the path Canvas/Money/Amount.
    resources.add("Prefabs/Bad.json", R"({"objects": [{"name": "Bad", "children": [
                                          {"name": "Amount", "behaviours": [{"class": "Nobody"}]}]}]})");
    // Writes every field but `label`, so exactly one missing field is reported, against the prefab
    // and not the scene that includes it.
    resources.add("Prefabs/Half.json", R"({"objects": [{"name": "Half", "behaviours": [{"class": "FaultManager",
                                           "fields": {"panel": null, "title": null, "rows": [], "count": 0}}]}]})");
    world.setSceneSource(&loader);
  }

  // Declaration order matters: the loader is constructed from the resources, and destruction runs
  // backwards, so the world goes before the loader it was given.
  MemoryResources resources;
  SceneLoader loader{resources};
  World world;
};

TEST_P(SceneFaultTest, NamesTheFileTheObjectAndTheFault) {
  try {
    world.loadSceneNow("Fault");
    // Reached only when the load throws nothing. `FAIL` returns from the test, so the checks after
    // the catch are skipped.
    FAIL() << "loaded without a fault";
  } catch (const SceneError& e) {
    // The whole error text is streamed out so that a mismatch shows what was really said.
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  // Nothing of the broken scene is left to wake or to be found.
  world.frame(kFrameAt60);
  // Looked up after a frame has run, so an object left queued by the failed load would have had
  // its chance to appear.
  EXPECT_EQ(world.findPath("Canvas"), nullptr);
  // Checked apart from the path lookup, since a behaviour could stay in the world's list after its
  // object can no longer be found by path.
  EXPECT_TRUE(world.behaviours().empty());
}

// The lambda turns the row's name into the test name, giving
// SceneFiles/SceneFaultTest.NamesTheFileTheObjectAndTheFault/BadColour for example.
INSTANTIATE_TEST_SUITE_P(SceneFiles, SceneFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A designer who leaves fields out reads all of them from one load, each where it is.
TEST(SceneFileTest, EveryMissingFieldIsListedOnceALine) {
  MemoryResources resources;
  // Panel leaves out three fields and Row only `label`. Row is repeated three times, yet its fault
  // must be told once, because the designer has one entry to mend: four messages, not six.
  resources.add("Scenes/Fault.json", R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Panel", "behaviours": [{"class": "FaultManager", "fields": {"title": null, "rows": []}}]},
    {"name": "Row", "repeat": {"count": 3}, "behaviours": [{"class": "FaultManager",
      "fields": {"panel": null, "title": null, "rows": [], "count": 0}}]}]}]})");
  SceneLoader loader(resources);
  World world;
  world.setSceneSource(&loader);
  try {
    world.loadSceneNow("Fault");
    FAIL() << "loaded a scene with fields left out";
  } catch (const SceneError& e) {
    // Entries come in file order and fields in registration order. Row's path carries no copy
    // index.
    const std::vector<std::string> expected = {
        "Scenes/Fault.json: Canvas/Panel: missing field 'panel' of FaultManager (write null for none)",
        "Scenes/Fault.json: Canvas/Panel: missing field 'count' of FaultManager (expects int)",
        "Scenes/Fault.json: Canvas/Panel: missing field 'label' of FaultManager (expects string)",
        "Scenes/Fault.json: Canvas/Row: missing field 'label' of FaultManager (expects string)",
    };
    // Compares the whole list, so an extra, repeated or reordered message fails here, which the
    // substring search of the table would let through.
    EXPECT_EQ(e.faults(), expected);
    // The text is the same messages joined by newlines, with none after the last.
    EXPECT_EQ(std::string(e.what()), expected[0] + "\n" + expected[1] + "\n" + expected[2] + "\n" + expected[3]);
  }
  // Missing fields are reported only at the link step, when the whole tree already stands, so this
  // shows that a late fault clears the scene as well.
  EXPECT_EQ(world.findPath("Canvas"), nullptr);
}

// What a prefab writes counts for every scene that includes it, and null and [] say "none".
TEST(SceneFileTest, FieldsWrittenInAPrefabOrAsNoneLoad) {
  MemoryResources resources;
  // Writes all five fields. 2 and "gold" differ from the defaults 0 and "", so finding them later
  // proves they were read from the file.
  resources.add("Prefabs/Whole.json", R"({"objects": [{"name": "Whole", "behaviours": [{"class": "FaultManager",
    "fields": {"panel": null, "title": null, "rows": [], "count": 2, "label": "gold"}}]}]})");
  // The entry gives only a name, which replaces the prefab root's own: the object is found as
  // Canvas/Money, not Canvas/Whole.
  resources.add("Scenes/Fault.json", R"({"objects": [{"name": "Canvas", "children": [
    {"include": "Prefabs/Whole", "name": "Money"}]}]})");
  SceneLoader loader(resources);
  World world;
  world.setSceneSource(&loader);
  // No try here: a `SceneError` would leave the test body, and GoogleTest counts that as a
  // failure.
  world.loadSceneNow("Fault");
  GameObject* money = world.findPath("Canvas/Money");
  // `ASSERT` and not `EXPECT`, because the next statement dereferences the pointer.
  ASSERT_NE(money, nullptr);
  const FaultManager* manager = money->getComponent<FaultManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->count, 2);
  EXPECT_EQ(manager->label, "gold");
}

// The store stays empty, so the load fails before there is any JSON to read or object to name.
TEST(SceneFileTest, AMissingSceneFileIsNamed) {
  MemoryResources resources;
  SceneLoader loader(resources);
  World world;
  world.setSceneSource(&loader);
  try {
    world.loadSceneNow("Nowhere");
    FAIL() << "loaded a scene that does not exist";
  } catch (const SceneError& e) {
    // Compares the full text, so nothing may follow it, such as an object path or an "included
    // from" note. It also shows how the bare name "Nowhere" becomes a file path.
    EXPECT_STREQ(e.what(), "Scenes/Nowhere.json: no such scene file");
  }
}

}  // namespace
}  // namespace engine
